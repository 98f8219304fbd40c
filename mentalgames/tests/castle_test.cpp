// The main menu and the castle.
#include <set>

#include "mentalgames/castle/operations.h"
#include "mentalgames/program.h"
#include "toolkit/testing/expect.h"

namespace preau::mentalgames {
namespace {

using enum Key;

/// Works out one-digit operands from left to right, whatever stands around them.
int WorkOut(std::string_view text) {
  // The sign holds until another one is met, and multiplication has no precedence: "3 x 4 - 2"
  // goes 3, 12, 10, but "2 + 3 x 4" would give 20. Each digit is an operand by itself, so "12"
  // would count as 1 + 2.
  int value = 0;
  char sign = '+';
  for (const char c : text) {
    if (Contains("+-x", c)) sign = c;
    if (IsDigit(c)) value = sign == 'x' ? value * (c - '0') : value + (sign == '+' ? c - '0' : '0' - c);
  }
  return value;
}

class Castle : public ::testing::Test {
 protected:
  // Each call replaces the player, so one test can start the program several times, while the
  // folder stays the same throughout.
  Player& OpenMainMenu(int seed = 1) {
    player_.reset();
    player_.emplace(InitProgram, folder_.Path(), HostOptions{.seed = static_cast<std::uint64_t>(seed)});
    player_->Press(Space);
    return *player_;
  }

  // Down picks the second entry of the castle's menu. The worked example is reached by the same
  // keys without it.
  Player& StartClimb(int seed = 1) {
    OpenMainMenu(seed).Press({Enter, Down, Enter, Space});
    return *player_;
  }

  // Scans row by row, so the result is the leftmost blinking cell of the topmost row that has one.
  // RightLetter relies on this to find where the number on the stone begins.
  [[nodiscard]] std::optional<Cell> BlinkingStone() const {
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 40; ++col) {
        if (player_->InkAt({row, col}).blinking) return Cell{row, col};
      }
    }
    return std::nullopt;
  }

  // Reads the number on the blinking stone, then looks for the operation in rows 8 to 17 that
  // gives it and returns the letter in the third column. It throws when no stone blinks, so it may
  // be called only during a climb.
  [[nodiscard]] char RightLetter() const {
    const Cell stone = BlinkingStone().value();
    const int target = std::stoi(player_->Row(stone.row).substr(stone.col - 1, 4));
    for (int row = 8; row <= 17; ++row) {
      // Left is qualified because the enumerator of the same name, brought in by using enum, hides
      // the text function.
      if (const std::string line = preau::Left(player_->Row(row), 20); WorkOut(line) == target) return line[2];
    }
    return '?';
  }

  [[nodiscard]] std::string WrongLetter() const { return RightLetter() == 'A' ? "B" : "A"; }

  // Declared before the player, and so destroyed after it.
  ClassFolder folder_;
  std::optional<Player> player_;
};

TEST_F(Castle, MainMenuQuitsOnlyOnYesAndHandsOver) {
  Player& player = OpenMainMenu();
  player.Press(Escape);
  EXPECT_TRUE(ShowsAt(player, {25, 1}, " QUITTER ?  Confirmez  O/N"));
  player.Type("n");
  EXPECT_FALSE(Shows(player, "Confirmez"));
  player.Enter("e");
  player.Type("o");
  EXPECT_EQ(player.Ended(), Ending::Quit);

  OpenMainMenu().Enter("d");
  EXPECT_TRUE(player_->Glimpsed(" Retour à DEPART"_cp));
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

// After the title, Space and Enter lead back to the castle's menu. Its last entry then shows the
// main menu at once, with no title to dismiss.
TEST_F(Castle, OnlyEscapeGoesBackThroughTheTitleScreen) {
  Player& player = StartClimb();
  player.Press(Escape);
  EXPECT_TRUE(ShowsAt(player, {3, 24}, "3  LOGICIELS  DE  VOLTIAL"));
  player.Press({Space, Enter, End, Enter});
  EXPECT_TRUE(Shows(player, "QUITTER"));
}

TEST_F(Castle, TheWorkedExampleAddsUp) {
  Player& player = OpenMainMenu();
  player.Press({Enter, Enter, Space});
  std::set<int> worked_out;
  std::set<int> listed;
  for (int row = 5; row <= 14; ++row) {
    worked_out.insert(WorkOut(preau::Left(player.Row(row), 30)));
    // The digits of a listed result stand apart, so "1 2" is split and joined to "12" before it is
    // read.
    listed.insert(std::stoi(Joined(Split(player.Row(row).substr(30)), "")));
  }
  EXPECT_EQ(Count(listed), 10);
  EXPECT_EQ(worked_out, listed);

  // What is pointed at must be what already stood there.
  const std::string operation = player.Row(6);
  player.Press({Space, Space});
  EXPECT_EQ(player.Row(6), operation);
  EXPECT_TRUE(ShowsAt(player, {13, 39}, "1 2"));
}

// About one seed in 4,500 leaves the second subtraction without a result of its own.
TEST(Operations, AlwaysComeWithTenDifferentPositiveResults) {
  // At that rate 30,000 seeds meet the rare case six or seven times.
  for (int seed = 0; seed < 30000; ++seed) {
    Random random(seed);
    std::set<int> results;
    for (const Operation& operation : DrawOperations(random)) results.insert(operation.result);
    ASSERT_EQ(Count(results), 10) << seed;
    // The set is sorted, so its first element is the smallest result. The assertion before this
    // one has made sure that it is not empty.
    ASSERT_GE(*results.begin(), 1) << seed;
  }
}

TEST_F(Castle, APupilWhoCountsRightReachesTheTop) {
  for (int seed = 0; seed < 50; ++seed) {
    Player& player = StartClimb(seed);
    // The first stone is out of harm's way, and what a falling stone hides comes back.
    for (int miss = 0; miss < 4; ++miss) player.Type(WrongLetter());
    for (int stone = 0; stone < 10; ++stone) {
      // The k and the 3 must be ignored, and the letter must count in either case.
      player.Type(std::string{'k', '3', stone % 2 == 0 ? RightLetter() : Lower(RightLetter())});
    }
    ASSERT_TRUE(ShowsAt(player, {2, 1}, "    Tu es  arrivé  en haut  de la tour."_cp)) << seed;
    player.Press(Space);
    ASSERT_TRUE(Shows(player, "LE  CHATEAU"));
    ASSERT_TRUE(RanCleanly(player));
  }
}

TEST_F(Castle, AStoneFallsAfterTenWholeSecondsWhateverKeysAreIgnored) {
  Player& player = StartClimb();
  // 6 s and 4.5 s make 10.5 s without a fall, and 2 s more bring it. Had the z restarted the
  // count, only 6.5 s would have passed by then.
  player.Wait(6s);
  player.Type("z");
  player.Wait(4.5s);
  EXPECT_TRUE(player.Log().tones.empty());
  player.Wait(2s);
  EXPECT_EQ(Count(player.Log().tones), 19);
  EXPECT_EQ(BlinkingStone(), Cell(25, 25));
  player.Wait(9s);
  EXPECT_TRUE(player.Log().tones.empty());
}

TEST_F(Castle, WrongOrLateAnswersEndWithAStoneOnTheHead) {
  for (int climbed = 1; climbed < 10; ++climbed) {
    Player& player = StartClimb(climbed);
    for (int stone = 0; stone < climbed; ++stone) player.Type(std::string{RightLetter()});
    // Even climbs end by wrong letters, odd ones by waits longer than the ten seconds allowed. The
    // limit of 100 keeps a stone that never stops blinking from hanging the test.
    for (int miss = 0; miss < 100 && BlinkingStone(); ++miss) {
      climbed % 2 == 0 ? player.Type(WrongLetter()) : player.Wait(12s);
    }
    EXPECT_TRUE(ShowsAt(player, {3, 1}, " Tu as reçu une pierre sur la tête."_cp)) << climbed;
  }
}

}  // namespace

}  // namespace preau::mentalgames
