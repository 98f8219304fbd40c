// A grid of numbers that hides a path, counting on by a fixed step.
#pragma once

#include <array>

#include "toolkit/platform/geometry.h"
#include "toolkit/platform/random.h"

namespace preau::mentalgames {

inline constexpr int kMazeSide = 9;
inline constexpr int kPathSteps = 10;
inline constexpr Cell kMazeStart{kMazeSide / 2 + 1, kMazeSide / 2 + 1};

constexpr bool InMaze(Cell cell) {
  return cell.row >= 1 && cell.row <= kMazeSide && cell.col >= 1 && cell.col <= kMazeSide;
}

struct Maze {
  int first;
  int step;
  /// The only cell that holds the last number of the count.
  Cell end{};
  std::array<std::array<int, kMazeSide>, kMazeSide> numbers{};

  int& At(Cell cell) { return numbers[cell.row - 1][cell.col - 1]; }
  [[nodiscard]] int At(Cell cell) const { return numbers[cell.row - 1][cell.col - 1]; }
  [[nodiscard]] int After(int steps) const { return first + steps * step; }
};

Maze DrawMaze(Random& random);

}  // namespace preau::mentalgames
