// A pupil's card: a level for each exercise, and the log of results.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "reading/exercise.h"

namespace preau::reading {

inline constexpr int kTopLevel = 9;

struct Result {
  std::string date;
  Exercise exercise;
  std::string series;
  SeriesKind kind;
  int done;  ///< Sentences; for a story, 1 if it was finished and 0 if not.
  int right;
  int played;
};

struct Card {
  std::string name;
  std::array<int, kExerciseCount> levels{1, 1, 1, 1, 1, 1, 1, 1};
  std::vector<Result> results{};
};

/// Names that share their first eight characters would share this file.
std::string CardFile(std::string_view pupil);

Card LoadPupilCard(Folder& files, const std::string& pupil);
void SavePupilCard(Folder& files, const Card& card);
ItemWriter CardItems(const Card& card);

}  // namespace preau::reading
