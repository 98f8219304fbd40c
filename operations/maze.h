// The maze of invisible walls that the whole class explores, and its file.
#pragma once

#include <array>
#include <vector>

#include "toolkit/platform/folder.h"
#include "toolkit/platform/geometry.h"
#include "toolkit/platform/random.h"

namespace preau::operations {

inline constexpr int kMostMazeColumns = 29;
inline constexpr int kMostMazeRows = 25;

enum class Wall { Hidden, Found, Border, Open };

/// Each cell has two walls; the other two are its neighbours'.
enum class Side { Top, Left };

struct WallPlace {
  Point cell;
  Side side;

  bool operator==(const WallPlace&) const = default;
};

/// Steps from a cell to the next.
inline constexpr Point kWest{-1, 0};
inline constexpr Point kEast{1, 0};
inline constexpr Point kNorth{0, -1};
inline constexpr Point kSouth{0, 1};

constexpr WallPlace WallCrossed(Point cell, Point step) {
  return {step == kEast || step == kSouth ? cell + step : cell, step.x == 0 ? Side::Top : Side::Left};
}

/// Cells count from 0. An exit on the left or at the top is the cell inside the gap; on the other two sides,
/// the cell beyond it.
struct Maze {
  int level = 1;
  int columns = 0;
  int rows = 0;
  Point exit{};
  Point start{};
  std::array<std::array<std::array<Wall, 2>, kMostMazeRows + 1>, kMostMazeColumns + 1> walls{};

  Wall& operator[](WallPlace at) { return walls[at.cell.x][at.cell.y][static_cast<int>(at.side)]; }
  Wall operator[](WallPlace at) const { return walls[at.cell.x][at.cell.y][static_cast<int>(at.side)]; }

  /// Every wall of every cell, borders included.
  [[nodiscard]] std::vector<WallPlace> WallPlaces() const;
};

/// Makes a maze by a random walk from its exit to a start that is far from it.
Maze LABCREE(Random& random, int level);

/// What the next visit does with the file.
enum class NextVisit { GoesOn, MakesNewMaze };

struct StoredMaze {
  NextVisit next;
  /// Only its level, when a new one is due.
  Maze maze;
};

StoredMaze LoadMaze(Folder& files);
void SaveMaze(Folder& files, NextVisit next, const Maze& maze);

}  // namespace preau::operations
