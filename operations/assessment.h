// Time allowed, points and levels.
#pragma once

namespace preau::operations {

inline constexpr int kNeverWorked = 0;
inline constexpr int kTopLevel = 10;

inline constexpr int kSeriesLength = 10;
/// What a right answer earns, in time and at the first try. It also wins a joker.
inline constexpr int kFullPoints = 4;
inline constexpr int kPointsToRise = 38;

/// The seconds allowed for a first answer. They shrink fast over the first levels, then by one a level.
constexpr int SecondsAllowed(int level, int time_factor) {
  const int beginners_extra = level < 5 ? 2 + 4 * (4 - level) : 0;
  return time_factor - level + 12 + beginners_extra;
}

/// For a right answer.
constexpr int Points(bool second_try, bool late) { return kFullPoints - (second_try ? 2 : 0) - (late ? 1 : 0); }

constexpr int LevelAfter(int level, int points) {
  return points >= kPointsToRise && level < kTopLevel ? level + 1 : level;
}

}  // namespace preau::operations
