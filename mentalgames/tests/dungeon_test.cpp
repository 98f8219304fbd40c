/*
 * Tests the counting maze twice over: as drawn by DrawMaze, and as played through the keyboard and
 * the screen. The fixture first draws each digit itself and remembers its shape, so that it can
 * later read the numbers of the maze from the pixels. Start must come before the other helpers,
 * because it creates the player and reads the step to count by. CountOn then finds the cursor,
 * adds the step to its number and walks to a cell that holds the sum.
 */
#include "mentalgames/dungeon/dungeon.h"

#include <algorithm>
#include <map>

#include "mentalgames/dungeon/maze.h"
#include "mentalgames/dungeon/scenery.h"
#include "mentalgames/widgets.h"
#include "toolkit/testing/expect.h"

namespace preau::mentalgames {
namespace {

using enum Key;

/// The lit pixels of a drawn digit, whatever its colours.
std::string ShapeAt(const Display& display, Point at) {
  // Pixels are compared with the one at (0, 1) rather than with a fixed colour, so a digit gives
  // the same string of 42 characters in whatever two colours it is drawn.
  std::string shape;
  for (int y = 1; y <= 7; ++y) {
    for (int x = 1; x <= 6; ++x) {
      shape += display.Pixel(at + Point{x, y}) == display.Pixel(at + Point{0, 1}) ? ' ' : '#';
    }
  }
  return shape;
}

std::vector<Cell> AllCells() {
  std::vector<Cell> cells;
  for (int row = 1; row <= kMazeSide; ++row) {
    for (int col = 1; col <= kMazeSide; ++col) cells.emplace_back(row, col);
  }
  return cells;
}

// Cells are 32 pixels wide and 12 high: cell (1, 1) starts at (8, 2) and cell (9, 9) at (264, 98).
Point CornerOf(Cell cell) { return {32 * cell.col - 24, 12 * cell.row - 10}; }

/// A pupil who knows nothing but what the screen shows.
class Dungeon : public ::testing::Test {
 protected:
  // Runs a small program whose only purpose is to fill digits_. The blank is learned too, because
  // NumberIn reads three places even for a shorter number. The scale must be that of the maze, or
  // no shape would match.
  void SetUp() override {
    const auto learn_digits = [&](Machine& m) {
      m.screen.SetMode(Mode::Graphics200);
      for (const char digit : std::string_view(" 0123456789")) {
        DrawDigitGlyph(m, digit, {8, 8}, {4, kWhite});
        digits_[ShapeAt(m.Shown(), {8, 8})] = digit;
      }
    };
    const Player reader(ProgramOf(learn_digits), folder_.Path());
  }

  Player& Start(std::uint64_t seed = 1) {
    player_.reset();
    player_.emplace(ProgramOf(PlayCountingMaze), folder_.Path(), HostOptions{.seed = seed}).Press(Space);
    step_ = std::stoi(player_->Row(23).substr(Length(" Compte de")));
    return *player_;
  }

  // Reads three glyphs, 8 pixels apart. A shape that was not learned makes the lookup throw
  // instead of giving a wrong number.
  [[nodiscard]] int NumberIn(Cell cell) const {
    std::string text;
    for (const int x : {0, 8, 16}) text += digits_.at(ShapeAt(player_->Shown(), CornerOf(cell) + Point{x, 0}));
    return std::stoi(text);
  }

  [[nodiscard]] Cell Cursor() const {
    for (const Cell cell : AllCells()) {
      if (player_->Shown().Pixel(CornerOf(cell)) == kChalk) return cell;
    }
    throw std::runtime_error("no cursor");
  }

  /// Plays the first cell that holds the next number: often one that is off the path.
  void CountOn() {
    // The cursor must stand on the last number counted, since the next one is worked out from it.
    const std::vector<Cell> cells = AllCells();
    const int wanted = NumberIn(Cursor()) + step_;
    const auto next = std::ranges::find(cells, wanted, [&](Cell cell) { return NumberIn(cell); });
    ASSERT_NE(next, cells.end());
    // Home and PageUp bring the cursor to cell (1, 1), so the moves can be counted from there:
    // cell (3, 5) takes two Downs and four Rights.
    player_->Press({Home, PageUp});
    for (int row = 1; row < next->row; ++row) player_->Press(Down);
    for (int col = 1; col < next->col; ++col) player_->Press(Right);
    player_->Press(Enter);
  }

  ClassFolder folder_;
  std::optional<Player> player_;
  std::map<std::string, char> digits_;
  int step_ = 0;
};

// Tries the four neighbours of each cell that holds the number due after that many steps. The
// bounds are tested before the cell is read, and the depth never exceeds kPathSteps, so no record
// of visited cells is needed.
bool LeadsToTheEnd(const Maze& maze, Cell from, int steps) {
  if (!InMaze(from) || maze.At(from) != maze.After(steps)) return false;
  if (steps == kPathSteps) return from == maze.end;
  return std::ranges::any_of(std::array{from.Down(1), from.Down(-1), from.Right(1), from.Right(-1)},
                             [&](Cell next) { return LeadsToTheEnd(maze, next, steps + 1); });
}

TEST(Maze, AlwaysHidesAPathToItsOnlyEnd) {
  for (int seed = 0; seed < 2000; ++seed) {
    Random random(seed);
    const Maze maze = DrawMaze(random);
    ASSERT_TRUE(LeadsToTheEnd(maze, kMazeStart, 0)) << seed;
    // The last number must stand in one cell only, otherwise CountOn could stop at one that is not
    // the end.
    ASSERT_EQ(std::ranges::count(AllCells(), maze.At(maze.end), [&](Cell cell) { return maze.At(cell); }), 1);
  }
}

TEST_F(Dungeon, APupilWhoCountsOnGetsOutEvenAfterTwoErrors) {
  for (int seed = 0; seed < 24; ++seed) {
    Player& player = Start(seed);
    for (int step = 0; step < kPathSteps; ++step) {
      if (step == seed % kPathSteps) {
        // Enter on the cell already counted is an error, as it does not hold the next number. Seed
        // 5 makes 5 % 3 = 2 of them, one short of the explosion.
        for (int error = 0; error < seed % 3; ++error) player.Press(Enter);
      }
      CountOn();
    }
    ASSERT_TRUE(Shows(player, "Bravo ! Tu as trouvé le premier jeu."_cp)) << seed;
    ASSERT_TRUE(RanCleanly(player));
  }
}

TEST_F(Dungeon, ThreeErrorsLayTheBombStartItAndBlowItUp) {
  Player& player = Start();
  player.Press(Enter);
  EXPECT_TRUE(ShowsAt(player, {23, 3}, "Attention, il y a une bombe sous l'escalier."));
  EXPECT_EQ(player.Shown().Pixel({621, 121}), kLightRed);
  player.Wait(5s);
  EXPECT_TRUE(player.Log().tones.empty());

  CountOn();
  // F1 counts as the second error. The right answer after it does not stop the bomb, which sounds
  // once a second during the wait.
  player.Press(F1);
  EXPECT_TRUE(ShowsAt(player, {23, 3}, "A la prochaine erreur, la bombe explosera."));
  CountOn();
  player.Wait(5s);
  EXPECT_EQ(Count(player.Log().tones), 5);

  player.Press(Enter);
  EXPECT_EQ(player.Shown().Pixel({500, 112}), kYellow);
  EXPECT_TRUE(player.Ended());
}

TEST_F(Dungeon, TheCursorStopsAtTheBorderAndEscapeLeaves) {
  Player& player = Start();
  player.Press({End, PageDown, Right});
  EXPECT_EQ(player.Beeps(), 1);
  EXPECT_EQ(Cursor(), Cell(9, 9));
  player.Press({Up, Key::Left});
  EXPECT_EQ(Cursor(), Cell(8, 8));
  player.Press(Escape);
  EXPECT_TRUE(player.Ended());
}

}  // namespace

}  // namespace preau::mentalgames
