// Numbers, draws and mazes, away from the screen.
#include <cstdlib>
#include <set>

#include "operations/custom.h"
#include "operations/maze.h"
#include "operations/tests/classroom_fixture.h"

namespace preau::operations {
namespace {

// Bounds are counted in units of the last decimal: Between(12, 12, 1) can give nothing but 1.2.
Operand Between(int lowest, int highest, int places = 0) {
  return {places, Scaled(lowest, places), Scaled(highest, places), Scaled(1, places)};
}

// Meant for recipes whose operands each have equal bounds, so the default Random cannot change the
// result.
Calculation Only(const Recipe& recipe) {
  Random random;
  return MakePreparedOperation(random, recipe).value();
}

TEST(Rules, TimeShrinksWithTheLevel) {
  for (int level = 1; const int seconds : {26, 21, 16, 11, 8, 7, 6, 5, 4, 3}) {
    EXPECT_EQ(SecondsAllowed(level++, 1), seconds);
  }
}

TEST(Rules, AnswersAreExactUnlessThereIsATolerance) {
  const Calculation small = Only({Sign::Divided, {Between(12, 12, 1), Between(1000, 1000)}});
  EXPECT_EQ(small.answer, "0,0012");
  for (const char* const typed : {"0,0012", "0.0012", ",0012"}) EXPECT_TRUE(small.Accepts(typed)) << typed;
  for (const char* const typed : {"0,0013", "", ",", ",0012,"}) EXPECT_FALSE(small.Accepts(typed)) << typed;

  // The answers tried are both 0.1 away from the displayed 6,7, but 0.067 and 0.133 away from the
  // quotient 6.666…, and the tolerance is 0.1.
  const Calculation third =
      Only({.sign = Sign::Divided, .operands = {Between(20, 20), Between(3, 3)}, .tolerance = Scaled(1, 1)});
  EXPECT_EQ(third.answer, "6,7");
  EXPECT_TRUE(third.Accepts("6,6"));
  EXPECT_FALSE(third.Accepts("6,8"));
}

TEST(Rules, ARecipeNeedsTenCalculationsThatCanBeTyped) {
  const Operand huge = Between(90'000'000, 99'999'000, 3);
  // In turn: nine pairs at most; no difference above zero; a divisor of zero; eight multiples of 7
  // up to 60, where the playable recipe below has ten up to 70; products of seven or eight digits;
  // and a product of about 6.5e19 at least, beyond a signed 64-bit integer.
  const std::vector<Recipe> hopeless = {
      {Sign::Plus, {Between(1, 3), Between(1, 3)}},
      {Sign::Minus, {Between(1, 20), Between(20, 90)}},
      {Sign::Divided, {Between(1, 99), Between(0, 0)}},
      {Sign::Divided, {Between(1, 60), Between(7, 7)}},
      {Sign::Times, {Between(1000, 9999), Between(1000, 9999)}},
      {Sign::Times, {huge, huge, huge, huge}},
  };
  Random random;
  for (const Recipe& recipe : hopeless) EXPECT_FALSE(IsPlayable(recipe));
  EXPECT_THROW(DrawSeries(random, hopeless.front()), RunFailure);
  EXPECT_TRUE(IsPlayable({Sign::Divided, {Between(1, 70), Between(7, 7)}}));
}

bool IsSolvable(const Maze& maze) {
  std::set<std::pair<int, int>> seen;
  for (std::vector<Point> cells{maze.start}; !cells.empty();) {
    const Point cell = cells.back();
    cells.pop_back();
    if (cell == maze.exit) return true;
    // Two cells with an open wall between them would otherwise push each other back on the stack
    // for ever.
    if (!seen.emplace(cell.x, cell.y).second) continue;
    for (const Point step : {kWest, kEast, kNorth, kSouth}) {
      if (maze[WallCrossed(cell, step)] == Wall::Open) cells.push_back(cell + step);
    }
  }
  return false;
}

TEST(Rules, EveryMazeHasAWayOutFarFromItsStart) {
  for (int level = 1; level <= 12; ++level) {
    for (int seed = 0; seed < 200; ++seed) {
      // The seed is fixed and printed on failure, so a bad maze can be drawn again.
      Random random(seed);
      const Maze maze = LABCREE(random, level);
      ASSERT_TRUE(IsSolvable(maze)) << "level " << level << ", seed " << seed;
      ASSERT_GE(std::abs(maze.start.x - maze.exit.x), maze.columns / 2);
      ASSERT_GE(std::abs(maze.start.y - maze.exit.y), maze.rows / 2);
    }
  }
}

TEST(Rules, AMazeReadsBackUnlessThePawnCouldLeaveIt) {
  ClassFolder folder;
  for (int level = 1; level <= 12; ++level) {
    Random random(level);
    Maze maze = LABCREE(random, level);
    SaveMaze(folder.Files(), NextVisit::GoesOn, maze);
    EXPECT_EQ(LoadMaze(folder.Files()).maze.walls, maze.walls);
    // Opens the outer side of the corner cell. Saving must still go through, as it stands outside
    // the EXPECT_THROW; the refusal is expected from LoadMaze.
    maze[{{0, 0}, Side::Left}] = Wall::Open;
    SaveMaze(folder.Files(), NextVisit::GoesOn, maze);
    EXPECT_THROW(LoadMaze(folder.Files()), RunFailure);
  }
}

TEST(Rules, DamagedDefinitionsAreRefused) {
  ClassFolder folder;
  // Each text spoils the ten-field form 0/2/9/1/0/2/9/1/0/20 in one way: a single operand, a step
  // of zero, bounds in the wrong order, seven decimals, no time allowed, a missing last field, a
  // letter for a number.
  for (const std::string definition :
       {"0/2/9/1/0/20", "0/2/9/0/0/2/9/1/0/20", "0/9/2/1/0/2/9/1/0/20", "7/2/9/1/0/2/9/1/0/20",
        "0/2/9/1/0/2/9/1/0/0", "0/2/9/1/0/2/9/1/0", "0/2/x/1/0/2/9/1/0/20"}) {
    folder.Write("mesure.vlt", "1\nTitre\n+\n" + definition + "\n");
    EXPECT_THROW(LoadCustomOperations(folder.Files()), RunFailure) << definition;
  }
}

}  // namespace

}  // namespace preau::operations
