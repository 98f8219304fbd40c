/*
 * Builds the grid. DrawMaze fills it with decoys, then writes the count over them along a random
 * path from DrawPath, which WaysOn keeps inside the grid and off its own cells.
 */
#include "mentalgames/dungeon/maze.h"

#include <algorithm>
#include <vector>

#include "toolkit/platform/text.h"

namespace preau::mentalgames {
namespace {

constexpr int kLeastStart = 10;
constexpr int kStartRange = 800;

std::vector<Cell> WaysOn(const std::vector<Cell>& path) {
  const Cell here = path.back();
  std::vector<Cell> ways = {here.Right(-1), here.Down(1), here.Right(1), here.Down(-1)};
  std::erase_if(ways, [&](Cell way) { return !InMaze(way) || std::ranges::count(path, way) > 0; });
  return ways;
}

std::vector<Cell> DrawPath(Random& random) {
  std::vector<Cell> path = {kMazeStart};
  // Ten steps need eleven cells. A path that shuts itself in starts afresh.
  while (Count(path) <= kPathSteps) {
    if (const std::vector<Cell> ways = WaysOn(path); ways.empty()) {
      path = {kMazeStart};
    } else {
      path.push_back(random.Pick(ways));
    }
  }
  return path;
}

}  // namespace

Maze DrawMaze(Random& random) {
  const int step = random.Between(2, 5);
  Maze maze{.first = kLeastStart + random.Below(kStartRange), .step = step};
  for (auto& row : maze.numbers) {
    // Decoys stop short of the last number: from 100 by 3 they run from 100 to 129, and 130 stands
    // only at the end.
    for (int& number : row) number = random.Between(maze.first, maze.After(kPathSteps) - 1);
  }
  const std::vector<Cell> path = DrawPath(random);
  for (int steps = 0; steps <= kPathSteps; ++steps) maze.At(path[steps]) = maze.After(steps);
  maze.end = path.back();
  return maze;
}

}  // namespace preau::mentalgames
