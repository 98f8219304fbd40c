// The rules, and whole games through the real screens.
#include "cabinet/game.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "cabinet/drawing.h"
#include "cabinet/tests/classroom_fixture.h"

namespace preau::cabinet {
namespace {

using enum Key;

// Over 300 games a level, the lowest and highest numbers seen must equal the ends of the range, so
// a range that is too narrow fails as well as one too wide.
TEST(Setup, DrawsDistinctNumbersOverTheWholeRangeAndOneBomb) {
  const std::map<int, std::pair<int, int>> ranges = {
      {1, {1, 49}}, {2, {1, 99}}, {3, {50, 149}}, {9, {1, 199}}, {10, {1, 499}}};
  Random random(1);
  for (const auto& [level, range] : ranges) {
    std::set<int> seen;
    for (int round = 0; round < 300; ++round) {
      const Game game(random, level);
      std::set<int> numbers{game.number};
      for (const Drawer& drawer : game.cabinet.drawers) numbers.insert(drawer.key_number);
      // The start number is in the set too, so one more than the drawer count proves that no two
      // numbers are equal.
      ASSERT_EQ(Count(numbers), kDrawerCount + 1);
      seen.merge(numbers);
      for (const Content content : {Content::Bomb, Content::ColumnHint, Content::RowHint}) {
        ASSERT_EQ(std::ranges::count(game.cabinet.drawers, content, &Drawer::content), 1);
      }
      const Operations& operations = game.operations;
      // An odd operand turns an even number odd and an odd one even, which the halving test below
      // relies on.
      ASSERT_EQ(operations[1].operand % 2, 1);
      // Operation 1 adds and operation 5 subtracts, as steps_ shows, so equal operands would
      // merely undo each other. The same goes for 2 and 6.
      ASSERT_NE(operations[1].operand, operations[5].operand);
      ASSERT_NE(operations[2].operand, operations[6].operand);
    }
    EXPECT_EQ(std::pair(*seen.begin(), *seen.rbegin()), range);
  }
}

/// LEA plays. She knows the cabinet, having drawn it from the same seed, but does her own arithmetic.
class Playing : public InClass {
 protected:
  Player& Begin(int level, std::uint64_t seed = 1) {
    folder_.Write("felev.tlv", ListWithLeaAt(level));
    Player& player = Start({.seed = seed});
    player.Enter();
    player.Enter("lea");
    // This draw matches the program's only while the program takes nothing from its own random
    // source before it makes the Game.
    Random random(seed);
    const Game game(random, level);
    cabinet_ = game.cabinet;
    number_ = game.number;
    // Additions are kept positive and subtractions negative. Tripling and halving depend on the
    // current number, so RouteTo adds them itself.
    steps_ = {50,
              -20,
              game.operations[1].operand,
              game.operations[2].operand,
              -game.operations[5].operand,
              -game.operations[6].operand};
    return player;
  }

  static std::string ListWithLeaAt(int level) { return " 2 \nTOM\n 4 \nLEA\n" + Number(level) + "\n"; }
  [[nodiscard]] int KeyNumber(int drawer) const { return cabinet_.drawers[drawer].key_number; }

  /// The shortest way to a drawer that opens no other.
  [[nodiscard]] std::deque<int> RouteTo(int drawer) const {
    // This is a breadth-first search. The map records from which number each one was first reached
    // and also serves as the list of numbers already seen; the start points to itself.
    std::map<int, int> came_from{{number_, number_}};
    for (int other = 0; other < kDrawerCount; ++other) {
      // Key-numbers of the other closed drawers are entered as already seen, so the search does
      // not step on them. Those of open drawers may be crossed.
      if (other != drawer && !cabinet_.drawers[other].open) came_from.emplace(KeyNumber(other), number_);
    }
    // If the queue runs empty before the target is found, came_from.at below throws
    // std::out_of_range.
    for (std::deque<int> queue{number_}; !queue.empty() && !came_from.contains(KeyNumber(drawer));
         queue.pop_front()) {
      const int from = queue.front();
      // An odd number cannot be halved; it stands for itself here and is dropped as already seen.
      std::vector<int> results{3 * from, from % 2 == 0 ? from / 2 : from};
      for (const int step : steps_) results.push_back(from + step);
      for (const int to : results) {
        // An answer has at most three digits, hence the limit of 999. emplace refuses a known
        // number, which keeps the first and so shortest way to it.
        if (to >= 0 && to <= 999 && came_from.emplace(to, from).second) queue.push_back(to);
      }
    }
    std::deque<int> route;
    // The way is followed back from the target and turned round by push_front. If 40 came from 60
    // and 60 from the start at 10, the route is 60, 40.
    for (int at = KeyNumber(drawer); at != number_; at = came_from.at(at)) route.push_front(at);
    return route;
  }

  /// She may think for a while before the last number.
  void Open(int drawer, Seconds thinking = 0s) {
    for (const int number : RouteTo(drawer)) {
      // The route meets the drawer's own number only at its end, so the wait falls before the last
      // answer.
      if (number == KeyNumber(drawer) && thinking > 0s) player_->Wait(thinking);
      player_->Enter(std::to_string(number));
    }
    // The test's copy has to follow the program, or the next route would start from the wrong
    // number.
    number_ = KeyNumber(drawer);
    cabinet_.drawers[drawer].open = true;
  }

  /// Opens every closed drawer but the bomb's.
  void OpenTheRest(Seconds thinking_at_the_end = 0s) {
    std::vector<int> closed;
    for (int drawer = 0; drawer < kDrawerCount; ++drawer) {
      if (drawer != cabinet_.bomb && !cabinet_.drawers[drawer].open) closed.push_back(drawer);
    }
    for (const int drawer : closed) {
      // The win must not be announced while a drawer other than the bomb's is still closed.
      ASSERT_FALSE(Shows(*player_, "tu as réussi"_cp));
      Open(drawer, drawer == closed.back() ? thinking_at_the_end : 0s);
    }
  }

  /// A result that no operation gives, from any key-number.
  void Blunder() { player_->Enter("998"); }

  [[nodiscard]] int Pixels(Rect rect, Colour colour) const {
    int count = 0;
    // Both corners belong to the rectangle.
    for (int y = rect.from.y; y <= rect.to.y; ++y) {
      for (int x = rect.from.x; x <= rect.to.x; ++x) count += player_->Shown().Pixel({x, y}) == colour ? 1 : 0;
    }
    return count;
  }
  // The row is 120 pixels long and a point takes 10, so a gauge of 8 points has 80 red pixels and
  // a full one gives 12.
  [[nodiscard]] int Gauge() const { return Pixels({{481, 110}, {600, 110}}, kLightRed) / 10; }
  [[nodiscard]] bool NumberShows() const { return Pixels({{128, 1}, {240, 16}}, kWhite) > 0; }
  [[nodiscard]] bool HalvingShows() const { return Pixels({{532, 48}, {580, 56}}, kBlue) > 0; }
  [[nodiscard]] Colour FrontOf(int drawer) const { return player_->Shown().Pixel(CornerOf(drawer) + Point{4, 10}); }

  Cabinet cabinet_;
  int number_ = 0;
  std::vector<int> steps_;
};

class AtEachLevel : public Playing, public ::testing::WithParamInterface<int> {};

TEST_P(AtEachLevel, AWinInTimeRaisesTheLevelForGood) {
  const int level = GetParam();
  const int next = std::min(level + 1, 10);
  // Each level gets three seeds of its own: level 4 plays 12, 13 and 14.
  for (int seed = 3 * level; seed < 3 * level + 3; ++seed) {
    const Player& player = Begin(level, seed);
    OpenTheRest();
    ASSERT_TRUE(ShowsAt(player, {24, 2}, " BRAVO, tu as réussi.   "_cp));
    EXPECT_TRUE(Shows(player, level < 10 ? "pourras jouer au niveau" : "Tu as ouvert tous les"));
    EXPECT_EQ(player.Shown().palette[kBlack], kStandardPalette[kLightRed]);
    EXPECT_EQ(PupilList(), ListWithLeaAt(next));
    EXPECT_TRUE(RanCleanly(player));
  }
  player_->Press(Space);
  // The win changed two palette entries, and leaving the verdict has to put them back.
  EXPECT_EQ(player_->Shown().palette, kStandardPalette);

  // A new start reads the level from the file, which shows that it outlasts the program.
  Start().Enter();
  player_->Enter("Lea");
  EXPECT_TRUE(ShowsAt(*player_, {24, 70}, "Niveau" + Number(next)));
}

// The end of the range is left out, so this runs levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Levels, AtEachLevel, ::testing::Range(1, 11));

TEST_F(Playing, TheLastMoveCountsInTheTime) {
  Begin(2);
  // Level 2 allows 500 seconds. After 499.5 the whole seconds leave 1, which is in time; after
  // 500.5 they leave 0, which is too late.
  OpenTheRest(499.5s);
  EXPECT_TRUE(Shows(*player_, "BRAVO"));

  const Player& player = Begin(2);
  OpenTheRest(500.5s);
  EXPECT_TRUE(Shows(player, "tu as mis trop de temps."));
  // This message has already been replaced by the next one, so it can only have been glimpsed.
  EXPECT_TRUE(player.Glimpsed("Tu as ouvert tous les"));
  EXPECT_TRUE(Shows(player, "Tu ne joueras pas"));
  EXPECT_EQ(PupilList(), ListWithLeaAt(2));
}

TEST_F(Playing, TimeIsToldAsOfTheKeyAndItsEndOnlyOnce) {
  Player& player = Begin(1);
  player.Wait(100.5s);
  player.Press(F6);
  EXPECT_TRUE(Shows(player, "Il te reste 500 secondes."));
  // The total is now 600.5 seconds of the 600 allowed. The next answer is still judged, and the
  // notice follows it.
  player.Wait(500s);
  Blunder();
  EXPECT_TRUE(player.Glimpsed("Calcul faux"));
  EXPECT_TRUE(Shows(player, "Le temps est écoulé."_cp));
  Blunder();
  EXPECT_TRUE(Shows(player, "Calcul faux"));
  player.Press(F6);
  EXPECT_TRUE(Shows(player, "Le temps est écoulé."_cp));
}

TEST_F(Playing, TheHintsTellWhereTheBombIsAndItGoesOffAtTheFirstMistake) {
  Player& player = Begin(1);
  for (int drawer = 0; drawer < kDrawerCount; ++drawer) {
    const Content content = cabinet_.drawers[drawer].content;
    if (content == Content::ColumnHint || content == Content::RowHint) Open(drawer);
  }
  // Drawers are numbered along rows of four: a bomb at index 6 is in column 6 % 4 + 1 = 3 and row
  // 6 / 4 + 1 = 2.
  EXPECT_TRUE(Shows(player, "dans la colonne" + Number(cabinet_.bomb % 4 + 1)));
  EXPECT_TRUE(Shows(player, "dans la ligne" + Number(cabinet_.bomb / 4 + 1)));
  Open(cabinet_.bomb);
  EXPECT_TRUE(Shows(player, "La bombe est amorcée."_cp));

  player.Wait(3.5s);
  // An armed bomb ticks once a second, so 3.5 seconds give three tones.
  EXPECT_EQ(Count(player.Log().tones), 3);
  const Seconds before = player.Now();
  player.Type("998");
  EXPECT_TRUE(ShowsAt(player, {12, 63}, "998"));
  // Typed digits appear without the clock moving, so the ticking does not hold up the keys.
  EXPECT_EQ(player.Now(), before);

  player.Enter();
  // With the bomb armed a mistake ends the game before any penalty is shown.
  EXPECT_FALSE(player.Glimpsed("Calcul faux"));
  EXPECT_TRUE(Shows(player, " BOUM "));
  EXPECT_TRUE(ShowsAt(player, {24, 2}, "Maladroit !!"));
  EXPECT_EQ(PupilList(), ListWithLeaAt(1));
}

TEST_F(Playing, AnArmedBombDoesNotPreventAWin) {
  Begin(3);
  Open(cabinet_.bomb);
  OpenTheRest();
  EXPECT_TRUE(Shows(*player_, "BRAVO"));
}

TEST_F(Playing, AFullGaugeClosesTheLastOpenDrawer) {
  const Player& player = Begin(5);
  Blunder();
  EXPECT_TRUE(Shows(player, "Pénalités : 8 points."_cp));
  EXPECT_EQ(Gauge(), 8);
  Blunder();
  // A mistake costs 8 points here. Two make 16, over the 12 that fill the gauge, and with nothing
  // open to close the points go back to 0.
  EXPECT_EQ(Gauge(), 0) << "no drawer was open";

  // The bomb's drawer is avoided, since the mistakes that follow would set it off once armed.
  const int high = cabinet_.bomb == 20 ? 21 : 20;
  const int low = cabinet_.bomb == 2 ? 3 : 2;
  Open(high);
  Open(low);
  Blunder();
  Blunder();
  EXPECT_TRUE(Shows(player, "se referme."));
  // This time a drawer closes, which pays for 12 of the 16 points and leaves 4.
  EXPECT_EQ(Gauge(), 4);
  // The closed drawer is the one with the higher index, although the lower one was opened after
  // it.
  EXPECT_EQ(FrontOf(high), kLightRed);
  EXPECT_EQ(FrontOf(low), kBlue);

  cabinet_.drawers[high].open = false;
  OpenTheRest();
  EXPECT_TRUE(Shows(player, "BRAVO"));
}

TEST_F(Playing, NothingTypedWhileAMessageIsHeldCountsAsAnAnswer) {
  Player& player = Begin(5);
  Blunder();
  player.Type("998");
  // The first return sends the 998 already typed and fills the gauge. The keys behind it arrive
  // while the message is held.
  for (const char key : std::string_view("\r998\r998\r")) player.Buffer(key == '\r' ? Enter : KeyOf(key));
  player.Wait(5s);
  EXPECT_TRUE(Shows(player, "se referme."));
  EXPECT_EQ(Gauge(), 0);
}

TEST_F(Playing, UpperLevelsHideTheNumberAndSellItForAPoint) {
  for (const int level : {5, 6}) {
    Player& player = Begin(level);
    EXPECT_TRUE(NumberShows());
    Open(0);
    // Level 5 is the last that keeps the number in view after a move. There F4 is free and changes
    // nothing; at level 6 it costs a point.
    EXPECT_EQ(NumberShows(), level == 5);
    EXPECT_EQ(player.Sees("F4=Aide"), level == 6);
    player.Press(F4);
    EXPECT_TRUE(NumberShows());
    EXPECT_EQ(Gauge(), level == 6 ? 1 : 0);
  }
}

TEST_F(Playing, OnlyAnEvenNumberCanBeHalved) {
  Player& player = Begin(1);
  // Away from the key-numbers, to an even number and then to an odd one.
  player.Enter(std::to_string(number_ += 50));
  EXPECT_TRUE(Shows(player, "Calcul juste, mais ce"));
  if (number_ % 2 == 1) player.Enter(std::to_string(number_ += steps_[2]));
  EXPECT_TRUE(HalvingShows());
  player.Enter(std::to_string(number_ += steps_[2]));
  EXPECT_FALSE(HalvingShows());
  // Integer division gives the half a careless pupil would type: 75 would give 37, which must be
  // refused.
  player.Enter(std::to_string(number_ / 2));
  EXPECT_TRUE(Shows(player, "Calcul faux"));
}

TEST_F(Playing, TheAnswerTakesThreeDigitsAndEscapeAsksBeforeStopping) {
  Player& player = Begin(1);
  player.Type("1a-993");
  player.Press({Backspace, Left, F1});
  // The letter and the minus sign are ignored and the fourth digit, 3, does not fit, which leaves
  // 199. Backspace then makes it 19.
  EXPECT_TRUE(ShowsAt(player, {12, 63}, "19  "));
  // Enter is no answer to the question, which stays until O or N is typed.
  player.Press({Escape, Enter});
  EXPECT_TRUE(Shows(player, "Demande d'arrêt"_cp));
  player.Type("n");
  EXPECT_FALSE(Shows(player, "Demande d'arrêt"_cp));
  player.Press(Escape);
  player.Type("o");
  EXPECT_TRUE(Shows(player, "T O L V E N A"));
}

// Without Shift, a French keyboard gives « & é " ' ( - è _ ç à » on the digit row.
TEST_F(Playing, AnAnswerIsTypedOnAFrenchKeyboard) {
  Player& player = Begin(1);
  // The apostrophe typed as a character adds no digit, whereas the unshifted digit row gives 1 and
  // 9.
  player.Type("'");
  player.TypeOnFrenchDigitRow("19");
  EXPECT_TRUE(ShowsAt(player, {12, 63}, "19  "));
}

}  // namespace

}  // namespace preau::cabinet
