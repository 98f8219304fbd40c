/*
 * Puts each widget in a small program and checks the characters, inks and caret it leaves or the
 * value it returns. A test's program stores its result in a local captured by reference; the
 * Player carries it to a wait, and each key sent carries it on to the next, after which the test
 * reads the screen or that local. The rules for menu keys are checked without a screen, as a
 * function from a key and an item to a step.
 */
#include <algorithm>

#include "toolkit/testing/expect.h"
#include "toolkit/widgets/big_words.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/glyphs.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau {
namespace {

using enum Key;

TEST(Boxes, FramesTouchTheLastCellWithoutScrolling) {
  const Player player(ProgramOf([](Machine& m) {
                        // The x lies inside the frame drawn next and must survive: BOX1 draws the
                        // edges and leaves the inside alone.
                        m.screen.Print({24, 78}, "x");
                        BOX1(m, {Cols{77, 80}, Rows{23, 25}}, {kYellow});
                        // The rows run past the bottom of the screen on purpose; the part that
                        // exists is painted and nothing fails.
                        EFFACE(m, {Cols{1, 3}, Rows{24, 30}}, {kWhite, kRed});
                        m.keyboard.Wait();
                      }),
                      ".");
  EXPECT_TRUE(ShowsAt(player, {23, 77}, "┌──┐"_cp));
  EXPECT_TRUE(ShowsAt(player, {24, 77}, "│x │"_cp));
  EXPECT_TRUE(ShowsAt(player, {25, 77}, "└──┘"_cp));
  EXPECT_EQ(player.InkAt({25, 3}).bg, kRed);
  EXPECT_TRUE(RanCleanly(player));
}

TEST(Menu, KeysMoveAsEachVariantSays) {
  // The leading blank makes the second character the first letter of the word, which is what
  // Letters::BySecondCharacter looks at: N finds " non".
  const Items items{" oui", " non", " peut"};
  constexpr MenuKeys kStopping{.at_ends = AtEnds::Beep, .letters = Letters::Ignored, .last_function_key = 7};
  // A step gives the item, then whether it beeps, then whether the menu ends. With three items, b
  // is item 1 and d is past the end, so it beeps; a function key above the last one allowed is
  // ignored in silence.
  const struct {
    MenuKeys keys;
    Key key;
    int from;
    Step step;
  } cases[] = {
      {{}, Up, 0, {2}},
      {{}, Down, 2, {0}},
      {{}, Down, kNoItem, {0}},
      {{}, End, 0, {2}},
      {{}, KeyOf('b'), 0, {1}},
      {{}, KeyOf('d'), 0, {0, true}},
      {{}, KeyOf('1'), 1, {1}},
      {{}, F9, 1, {1, false, true}},
      {{}, F10, 1, {1}},
      {kStopping, Down, 2, {2, true}},
      {kStopping, KeyOf('a'), 2, {2}},
      {kStopping, F8, 2, {2}},
      {{.letters = Letters::BySecondCharacter}, KeyOf('N'), 0, {1}},
      {{.letters = Letters::BySecondCharacter}, KeyOf('z'), 0, {0, true}},
      {{.letters = Letters::End}, KeyOf('z'), 1, {1, false, true}},
      {{.jumps = Jumps::PageUpAndDown}, PageDown, 0, {2}},
      {{.jumps = Jumps::PageUpAndDown}, End, 0, {0}},
  };
  for (const auto& [keys, key, from, expected] : cases) {
    const Step step = MenuStep(keys, items, key, from);
    EXPECT_EQ(std::tie(step.item, step.beeps, step.ends), std::tie(expected.item, expected.beeps, expected.ends))
        << "key " << static_cast<int>(key) << " from " << from;
  }
}

TEST(Menu, ALetterSelectsAndAFunctionKeyBringsTheTags) {
  Choice choice{};
  Player player(
      ProgramOf([&](Machine& m) {
        choice = AskMenu(m, {.items = {"un  ", "deux"}, .origin = {5, 30}, .ink = {kWhite}, .tags = false});
      }),
      ".");
  // The frame is already wide enough for the tags: "deux" is followed by four blanks, the width of
  // " B> ", so the frame does not change size when F3 brings them.
  EXPECT_TRUE(ShowsAt(player, {7, 29}, "│deux    │"_cp));
  player.Type("b");
  player.Press(F3);
  EXPECT_TRUE(ShowsAt(player, {7, 29}, "│ B> deux│"_cp));
  EXPECT_EQ(player.InkAt({6, 30}).bg, kBlack);
  EXPECT_EQ(player.InkAt({7, 30}).bg, kGrey);
  player.Enter();
  EXPECT_EQ(choice.ItemOr(kNoItem), 1);
}

// The 30 items stand in columns of 20, so Right adds 20: from 4 it reaches 24, and from 24 it
// would reach 44, outside the list, which brings Free back to 0 and leaves ColumnsOnly where it
// was.
TEST(Columns, MovesThatLeaveTheListDependOnTheMode) {
  const struct {
    Moves moves;
    int from;
    Key key;
    int to;
  } cases[] = {
      {Moves::Free, 4, Right, 24},         {Moves::Free, 24, Right, 0},       {Moves::Free, 19, Down, 20},
      {Moves::Free, 29, Down, 0},          {Moves::Free, 0, Up, 0},           {Moves::Reported, 3, End, 29},
      {Moves::ColumnsOnly, 24, Right, 24}, {Moves::ColumnsOnly, 24, Left, 4}, {Moves::ColumnsOnly, 4, Down, 4},
  };
  for (const auto& test : cases) {
    Choice choice{};
    Player player(
        ProgramOf([&](Machine& m) { choice = FDEROUL(m, Items(30, "x"), {kWhite}, test.from, test.moves); }), ".");
    // Under Moves::Reported the list returns with the first key, so Enter finds it already closed;
    // the other modes need Enter to end.
    player.Press({test.key, Enter});
    EXPECT_EQ(choice.item, test.to);
    EXPECT_EQ(choice.key, test.moves == Moves::Reported ? test.key : Enter);
    // Item 24 stands on row 24 % 20 + 1 = 5, in column 24 / 20 * 20 + 1 = 21.
    EXPECT_EQ(player.InkAt({test.to % 20 + 1, test.to / 20 * 20 + 1}).bg, kGrey);
  }
}

TEST(Editor, LimitsCapitalisesAndErasesAcrossTheEdge) {
  Answer answer{};
  Player player(ProgramOf([&](Machine& m) {
                  m.screen.MoveTo({1, 78});
                  answer = EditAnswer(m, {.longest = 5, .capitals = true});
                }),
                ".");
  player.Press(Backspace);
  // Six characters are typed and five kept: é, A and B fill columns 78 to 80, C and D go on to row
  // 2. The é keeps its accent and its small form.
  player.Type("éabcde"_cp);
  EXPECT_TRUE(ShowsAt(player, {2, 1}, "CD "));
  // The first three keys each take off the last character, D, C, then B, which brings the caret
  // back over the edge to column 80. F10 and Tab do not end the answer; F4 does.
  player.Press({Left, Delete, Backspace, F10, Tab});
  EXPECT_TRUE(ShowsAt(player, {1, 78}, "éA "_cp));
  EXPECT_EQ(player.Shown().caret, (Cell{1, 80}));
  player.Press(F4);
  EXPECT_EQ(answer.key, F4);
  EXPECT_EQ(answer.text, "éA"_cp);
  EXPECT_FALSE(player.Shown().caret);
}

TEST(Editor, ANumberIsAskedUntilItIsOneWithinItsLimits) {
  int number = -1;
  Player player(ProgramOf([&](Machine& m) { number = ReadNumber(m, 0, 9); }), ".");
  // 12 is over the limit and 2.5 is not whole, so both are asked again, on the same row, where
  // only the 7 remains.
  for (const char* const typed : {"12", "2.5", "7"}) player.Enter(typed);
  EXPECT_EQ(number, 7);
  EXPECT_EQ(Trimmed(player.Row(1)), "7");
}

// On a French keyboard the digit row gives « & é " ' ( - è _ ç à » without Shift; a word keeps them.
TEST(Editor, AFieldOfNumbersReadsTheDigitRowByTheKeysPlaces) {
  int number = -1;
  std::string word;
  Player player(ProgramOf([&](Machine& m) {
                  number = ReadNumber(m, 0, 99);
                  m.screen.MoveTo({3, 1});
                  word = EditAnswer(m, {.longest = 9}).text;
                }),
                ".");
  // Neither character can belong to a number, so the field drops both.
  player.Type("x;");
  player.TypeOnFrenchDigitRow("4");
  EXPECT_EQ(Trimmed(player.Row(1)), "4");
  player.TypeOnFrenchDigitRow("0");
  player.Enter();
  EXPECT_EQ(number, 40);
  player.TypeOnFrenchDigitRow("20");
  player.Enter();
  EXPECT_EQ(word, "éà"_cp);
}

// The key of 6 gives « - » without Shift: a field that takes a sign as well reads it as 6, and a choice of digits
// reads the key of 1 as 1.
TEST(Editor, AFieldOfSignedNumbersAndAChoiceOfDigitsReadTheDigitRowByPlace) {
  int number = 0;
  std::optional<Key> answer;
  Player player(ProgramOf([&](Machine& m) {
                  number = ReadNumber(m, -99, 99);
                  answer = AwaitOneOf(m, {KeyOf('1'), KeyOf('2')});
                }),
                ".");
  player.Type("-");
  // This key gives the same character as the sign typed before it, so only its place on the
  // keyboard can tell 6 from minus.
  player.TypeOnFrenchDigitRow("6");
  EXPECT_EQ(Trimmed(player.Row(1)), "-6");
  player.Enter();
  EXPECT_EQ(number, -6);
  // The character & without the place of its key is not the answer 1.
  player.Type("&a");
  EXPECT_FALSE(answer);
  player.TypeOnFrenchDigitRow("1");
  EXPECT_EQ(answer, KeyOf('1'));
}

TEST(BigWords, ShowForHalfASecondInsideTheScreenAndLeaveKeysWaiting) {
  std::optional<Key> kept;
  Player player(ProgramOf([&](Machine& m) {
                  m.screen.SetWidth(40);
                  m.keyboard.Wait();
                  // The word blanks 20 columns, so on a 40-column screen it moves from column 30
                  // to 21. Its six rows are 11 to 16, and the extra blanked row makes 17 the last
                  // green one.
                  NON(m, {11, 30}, {kYellow, kBlue}, kGreen);
                  kept = m.keyboard.TakePending();
                }),
                ".");
  // The Space lets the program past its Wait; the F1 sent with it is still pending while the word
  // shows, and must be there afterwards.
  player.Buffer(Space);
  player.Press(F1);
  EXPECT_TRUE(player.Glimpsed(kBigNo[2]));
  EXPECT_NEAR(player.Now().count(), 0.5, 0.001);
  EXPECT_FALSE(player.Sees("█"_cp));
  EXPECT_EQ(player.InkAt({17, 40}).bg, kGreen);
  EXPECT_EQ(kept, F1);
}

TEST(Glyphs, ADigitClearsItsCellThenDrawsAtScale) {
  const Player player(ProgramOf([](Machine& m) {
                        m.screen.SetMode(Mode::Graphics480);
                        CHIFFRES(m, '-', {100, 50}, {8, kYellow, kBlue});
                      }),
                      ".");
  const Display& shown = player.Shown();
  EXPECT_EQ(std::ranges::count(shown.pixels, kYellow), 15);
  // The cell has 512 pixels, 15 in ink and 497 in the background. Clearing has to come first, or
  // it would wipe out the strokes.
  EXPECT_EQ(std::ranges::count(shown.pixels, kBlue), 32 * 16 - 15);
  EXPECT_EQ(shown.Pixel({108, 58}), kYellow);
}

TEST(Page, BlocksKeepTheirMarginAndPromptsWait) {
  Player player(ProgramOf([](Machine& m) {
                  // A Block sets the margin for the lines that follow, so "deux" starts in column
                  // 10 as well. A Cell places one text only: "quatre" starts in column 5, but
                  // "cinq" falls back to column 1.
                  ShowPage(m, {Block{3, 10}, "un", Unended{"deux"}, Ink{kRed}, Number(3), Cell{8, 5}, "quatre",
                               "cinq", KeyPrompt{{25, 1}, {kWhite}}, Cell{1, 1}, "fin"});
                }),
                ".");
  EXPECT_TRUE(ShowsAt(player, {4, 10}, "deux 3"));
  EXPECT_TRUE(ShowsAt(player, {9, 1}, "cinq"));
  EXPECT_TRUE(ShowsAt(player, {25, 1}, "Pour continuer"));
  player.Press(Space);
  EXPECT_FALSE(player.Sees("Pour continuer"));
}

}  // namespace
}  // namespace preau
