#include "numeration/titles.h"

#include <algorithm>
#include <array>

namespace preau::numeration {
namespace {

constexpr int kGroupCount = 5;
/// What the level menu, and a column of the listings, have room for.
constexpr int kLongestTitle = 65;
constexpr int kLongestListedName = 20;

// The first three exercises draw the same numbers, and share the first group of levels.
int FirstOfGroup(Exercise exercise) {
  return std::max(0, static_cast<int>(exercise) - static_cast<int>(Exercise::Framing)) * kTopLevel;
}

}  // namespace

int LevelCount(Exercise exercise) {
  constexpr std::array<int, kExerciseCount> kCounts = {5, 5, 5, 5, 3, 4, kTopLevel};
  return kCounts[static_cast<int>(exercise)];
}

Titles::Titles(ItemReader& items)
    : level_titles_(items.Strings(kGroupCount * kTopLevel, kLongestTitle)),
      names_(items.Strings(kExerciseCount, kLongestListedName)),
      short_level_names_(items.Strings(kGroupCount * kTopLevel, kLongestListedName)) {}

std::vector<std::string> Titles::LevelTitles(Exercise exercise) const {
  const auto first = level_titles_.begin() + FirstOfGroup(exercise);
  return {first, first + LevelCount(exercise)};
}

const std::string& Titles::Name(Exercise exercise) const { return names_[static_cast<int>(exercise)]; }

const std::string& Titles::ShortLevelName(Exercise exercise, int level) const {
  return short_level_names_[FirstOfGroup(exercise) + level - 1];
}

Titles LoadTitles(Folder& files) {
  return files.Read(kTitlesFile, [](ItemReader& items) { return Titles(items); });
}

}  // namespace preau::numeration
