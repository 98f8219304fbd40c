/*
 * Tests the written multiplication by itself, then the puzzle and its menu through the keyboard
 * and the screen. The helpers read the panel: the arrow gives the current column, and the ink of
 * the digits below it tells which ones are no longer worth proposing. The play test relies on them
 * to finish games without knowing the solution, then multiplies the uncovered numbers to check the
 * result.
 */
#include "mentalgames/puzzle/puzzle.h"

#include "mentalgames/puzzle/multiplication.h"
#include "toolkit/testing/expect.h"

namespace preau::mentalgames {
namespace {

using enum Key;

constexpr int kPointerRow = 6;

/// Where the current column stands on the panel.
int PanelColumn(const Player& player) { return static_cast<int>(player.Row(kPointerRow).find(U'↓'_cp)) + 1; }

// The digits stand under the arrow, 0 in row 7 to 9 in row 16. The answer holds for the current
// column only and changes when the arrow moves.
bool IsRed(const Player& player, int digit) {
  return player.InkAt({kPointerRow + 1 + digit, PanelColumn(player)}).fg == kRed;
}

// Keeps the first 27 columns, which leaves out the panel, and runs their digits together. A row
// without a digit makes the conversion throw.
int NumberOnRow(const Player& player, int row) {
  std::string digits = preau::Left(player.Row(row), 27);
  std::erase_if(digits, [](char c) { return !IsDigit(c); });
  return std::stoi(digits);
}

TEST(Multiplication, IsWrittenOutAndUncoveredColumnByColumn) {
  Multiplication puzzle(1234, 506);
  EXPECT_EQ(puzzle.Lines(), (std::vector<std::string>{"       1234", "        506", "       7404", "      0000 ",
                                                      "     6170  ", "     624404"}));
  // 0 occurs eight times in these lines, more than any other digit; 4 follows with six.
  EXPECT_EQ(puzzle.Given(), '0');
  // Columns count from 0, so 10 is the last one. It holds a 4 in 1234, in 7404 and in the total,
  // hence three digits found at one go. The 7 is not in it, but still counts as a proposal.
  puzzle.Propose(10, '4');
  puzzle.Propose(10, '7');
  EXPECT_EQ(puzzle.Found(), 3);
  EXPECT_EQ(puzzle.Proposals(), 2);
  EXPECT_FALSE(puzzle.WasTried(8, '4'));

  // 12 x 12 = 24 + 120 = 144 has four 1s, four 2s and three 4s.
  EXPECT_EQ(Multiplication(12, 12).Given(), '2');
}

TEST(Puzzle, APupilWhoAvoidsTheRedDigitsUncoversATrueProduct) {
  const ClassFolder folder;
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    Player player(ProgramOf(PlayDigitPuzzle), folder.Path(), {.seed = seed});
    int proposals = 0;
    // The count of digits found leaves the screen when the puzzle is solved, which can happen in
    // the middle of a column, so both loops and the move to the right test for it.
    for (int column = 0; column < 7 && player.Sees("ch.trouv."); ++column) {
      for (int digit = 0; digit <= 9 && player.Sees("ch.trouv."); ++digit) {
        if (IsRed(player, digit)) continue;
        player.Type(std::to_string(digit));
        ++proposals;
      }
      if (player.Sees("ch.trouv.")) player.Press(Right);
    }
    ASSERT_TRUE(Shows(player, " en" + Number(proposals) + "coup" + Plural(proposals) + ".")) << seed;
    EXPECT_FALSE(Shows(player, "█"_cp));
    // The two factors and the total must agree, which shows that the uncovered digits are the true
    // ones.
    EXPECT_EQ(NumberOnRow(player, 5) * NumberOnRow(player, 7), NumberOnRow(player, 15));
    EXPECT_TRUE(RanCleanly(player));
  }
}

TEST(Puzzle, ColumnsWrapAndADigitAlreadyTriedCostsNothing) {
  const ClassFolder folder;
  Player player(ProgramOf(PlayDigitPuzzle), folder.Path());
  const int first = PanelColumn(player);
  // Enter must leave the arrow where it is, and Left from the first column wraps round to the
  // last.
  player.Press({Enter, Key::Left});
  EXPECT_EQ(PanelColumn(player), 39);
  player.Press(Right);
  EXPECT_EQ(PanelColumn(player), first);

  const char given = player.Row(21)[Length("Je te fournis tous les ")];
  // Any digit but the given one will do. It is proposed once, then both are refused: one as
  // already tried, the other as given from the start.
  const char other = given == '5' ? '6' : '5';
  player.Press(KeyOf(other));
  for (const char digit : {given, other}) {
    player.Press(KeyOf(digit));
    EXPECT_EQ(player.Beeps(), 1);
    EXPECT_TRUE(ShowsAt(player, {21, 1}, "Inutile de proposer ce chiffre."));
    player.Press(Space);
    EXPECT_TRUE(Shows(player, "ch.trouv. 1 essai"));
  }
  player.Press(Escape);
  EXPECT_TRUE(player.Ended());
}

// Without Shift, a French keyboard gives « & é " ' ( - è _ ç à » on the digit row.
TEST(Puzzle, ADigitIsTypedOnAFrenchKeyboard) {
  const ClassFolder folder;
  Player player(ProgramOf(PlayDigitPuzzle), folder.Path());
  const char given = player.Row(21)[Length("Je te fournis tous les ")];
  // The apostrophe shares the key of the 4 on a French keyboard, yet typed as a plain character it
  // must not cost a try.
  player.Type("'a");
  EXPECT_TRUE(Shows(player, "ch.trouv. 0 essai"));
  player.TypeOnFrenchDigitRow(std::string{given == '5' ? '6' : '5'});
  EXPECT_TRUE(Shows(player, "ch.trouv. 1 essai"));
  player.TypeOnFrenchDigitRow(std::string{given});
  EXPECT_EQ(player.Beeps(), 1);
  EXPECT_TRUE(ShowsAt(player, {21, 1}, "Inutile de proposer ce chiffre."));
}

TEST(Puzzle, EachInformationPagePreselectsTheNext) {
  const ClassFolder folder;
  Player player(ProgramOf(PuzzleMenu), folder.Path());
  player.Enter("b");
  for (const char* heading : {" LES BUTS", " LES RECORDS", " LES AIDES", " LE CODE", " LES SORTIES"}) {
    player.Enter();
    EXPECT_TRUE(ShowsAt(player, {1, 1}, heading));
    player.Press(Space);
  }
  // No arrow key has been pressed since the first page, so this sixth Enter falls on the way back.
  player.Enter();
  EXPECT_TRUE(Shows(player, "RECONSTITUTION"));
}

}  // namespace

}  // namespace preau::mentalgames
