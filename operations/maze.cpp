#include "operations/maze.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "toolkit/platform/text.h"

namespace preau::operations {
namespace {

constexpr const char* kMazeFile = "laby.vlt";
constexpr int kShortestRun = 3;
constexpr int kLongestRun = 8;
// Far more than a walk needs when there is a cell for it to end on.
constexpr int kMostRuns = 2000;

bool IsOnBorder(const Maze& maze, WallPlace at) {
  if (at.side == Side::Top) return at.cell.y == 0 || at.cell.y == maze.rows;
  return at.cell.x == 0 || at.cell.x == maze.columns;
}

WallPlace GapOf(const Maze& maze) {
  return {maze.exit, maze.exit.x == 0 || maze.exit.x == maze.columns ? Side::Left : Side::Top};
}

/// Opens the border, and gives the cell just inside.
Point OpenExit(Maze& maze, Random& random) {
  const Point out = random.Pick(std::array{kWest, kEast, kNorth, kSouth});
  if (out.x != 0) {
    maze.exit = {out == kEast ? maze.columns : 0, random.Between(1, maze.rows - 2)};
  } else {
    maze.exit = {random.Between(1, maze.columns - 2), out == kSouth ? maze.rows : 0};
  }
  maze[GapOf(maze)] = Wall::Open;
  if (out == kWest || out == kNorth) return maze.exit;
  const Point in{-out.x, -out.y};
  maze[WallCrossed(maze.exit + in, in)] = Wall::Open;
  return maze.exit + in;
}

// The walk never enters the first column or the first row.
bool MeetsEdge(const Maze& maze, Point cell, Point step) {
  const Point next = cell + step;
  return (step == kWest && next.x < 1) || (step == kNorth && next.y < 1) || next.x >= maze.columns ||
         next.y >= maze.rows;
}

/// Opens a straight corridor. False when an edge cuts it short.
bool Dig(Maze& maze, Point& cell, Point step, int length) {
  for (int i = 0; i < length; ++i) {
    if (MeetsEdge(maze, cell, step)) return false;
    maze[WallCrossed(cell, step)] = Wall::Open;
    cell = cell + step;
  }
  // Coming back one cell leaves a dead end.
  if (step == kWest) cell = cell + kEast;
  if (step == kNorth) cell = cell + kSouth;
  return true;
}

bool IsFarFromExit(const Maze& maze, Point cell) {
  return std::abs(cell.x - maze.exit.x) >= maze.columns / 2 && std::abs(cell.y - maze.exit.y) >= maze.rows / 2;
}

/// Nothing when the exit, in the middle of a side, has no cell far enough from it.
std::optional<Maze> TryMaze(Random& random, int level) {
  Maze maze{level, std::min(3 * level + 11, kMostMazeColumns), std::min(2 * level + 7, kMostMazeRows)};
  for (const WallPlace at : maze.WallPlaces()) {
    if (IsOnBorder(maze, at)) maze[at] = Wall::Border;
  }
  maze.start = OpenExit(maze, random);
  bool across = random.Below(2) == 0;
  for (int run = 0; run < kMostRuns; ++run, across = !across) {
    const int length = std::min(random.Below(level) + kShortestRun, kLongestRun);
    const Point step = random.Pick(across ? std::array{kWest, kEast} : std::array{kSouth, kNorth});
    if (Dig(maze, maze.start, step, length) && IsFarFromExit(maze, maze.start)) return maze;
  }
  return std::nullopt;
}

// The pawn is kept inside by the borders alone, and must stop on the exit as soon as it has passed the gap.
void CheckBorders(const ItemReader& items, const Maze& maze) {
  for (const WallPlace at : maze.WallPlaces()) {
    items.Require(!IsOnBorder(maze, at) || at == GapOf(maze) || maze[at] == Wall::Border, "bord ouvert");
  }
}

StoredMaze ReadMaze(ItemReader& items) {
  const auto next = static_cast<NextVisit>(items.Integer(0, 1));
  Maze maze{.level = items.Integer(1)};
  if (next == NextVisit::MakesNewMaze) {
    // What follows is the former maze, and no loss.
    while (!items.AtEnd()) items.Line();
    return {next, maze};
  }
  maze.columns = items.Integer(1, kMostMazeColumns);
  maze.rows = items.Integer(1, kMostMazeRows);
  for (int x = 0; x <= maze.columns; ++x) {
    for (int y = 0; y <= maze.rows; ++y) {
      for (Wall& wall : maze.walls[x][y]) wall = static_cast<Wall>(items.Integer(0, static_cast<int>(Wall::Open)));
    }
  }
  maze.exit = {items.Integer(0, maze.columns), items.Integer(0, maze.rows)};
  maze.start = {items.Integer(0, maze.columns - 1), items.Integer(0, maze.rows - 1)};
  CheckBorders(items, maze);
  return {next, maze};
}

}  // namespace

std::vector<WallPlace> Maze::WallPlaces() const {
  std::vector<WallPlace> places;
  for (int x = 0; x <= columns; ++x) {
    for (int y = 0; y <= rows; ++y) {
      if (x < columns) places.push_back({{x, y}, Side::Top});
      if (y < rows) places.push_back({{x, y}, Side::Left});
    }
  }
  return places;
}

Maze LABCREE(Random& random, int level) {
  while (true) {
    if (const std::optional<Maze> maze = TryMaze(random, level)) return *maze;
  }
}

StoredMaze LoadMaze(Folder& files) { return files.Read(kMazeFile, ReadMaze); }

void SaveMaze(Folder& files, NextVisit next, const Maze& maze) {
  ItemWriter items;
  for (const int number : {static_cast<int>(next), maze.level, maze.columns, maze.rows}) items.PrintNumber(number);
  for (int x = 0; x <= maze.columns; ++x) {
    for (int y = 0; y <= maze.rows; ++y) {
      for (const Wall wall : maze.walls[x][y]) items.PrintNumber(static_cast<int>(wall));
    }
  }
  for (const int number : {maze.exit.x, maze.exit.y, maze.start.x, maze.start.y}) items.PrintNumber(number);
  files.Save(kMazeFile, items);
}

}  // namespace preau::operations
