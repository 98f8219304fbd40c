// The seven exercises, their levels, and what the screens call them.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::numeration {

/// In the order of the main menu. Files count them from 1.
enum class Exercise { Ordering, AddUnit, Framing, Figures, Scaling, Guessing, Conversions };
inline constexpr int kExerciseCount = 7;

/// Levels count from 1.
inline constexpr int kTopLevel = 8;
int LevelCount(Exercise exercise);

inline constexpr const char* kTitlesFile = "TitreEx.dxl";

class Titles {
 public:
  explicit Titles(ItemReader& items);

  /// For the pupil's menu: one for each level of the exercise.
  [[nodiscard]] std::vector<std::string> LevelTitles(Exercise exercise) const;
  /// For the listings.
  [[nodiscard]] const std::string& Name(Exercise exercise) const;
  [[nodiscard]] const std::string& ShortLevelName(Exercise exercise, int level) const;

 private:
  // In the order of the file.
  std::vector<std::string> level_titles_;
  std::vector<std::string> names_;
  std::vector<std::string> short_level_names_;
};

Titles LoadTitles(Folder& files);

}  // namespace preau::numeration
