// What the program reads once, at start: the settings, and the pupils with their results.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::themes {

inline constexpr int kMostPupils = 40;

using AccessCode = std::string;

struct SettingsFile {
  std::array<AccessCode, 2> access_codes;
  std::string label;
};

/// The values are those of the file.
enum class ThemeStatus { Started = 0, ToRedo = 1, Abandoned = 2, Passed = 3 };

struct ThemeSlot {
  int theme;
  ThemeStatus status;
};

struct Pupil {
  std::string name;
  /// In the order in which the themes were first done.
  std::vector<ThemeSlot> slots{};

  /// A theme never chosen is like one that never ended.
  [[nodiscard]] ThemeStatus StatusOf(int theme) const;
};

using PupilList = std::vector<Pupil>;

struct Classroom {
  SettingsFile settings;
  PupilList pupils;
};

Classroom LoadClassroom(Folder& files);

/// The pupil's place in the list, under any spelling of the name that `IsSamePupil` takes.
std::optional<int> PlaceOf(const PupilList& pupils, std::string_view name);

ItemWriter PupilItems(const PupilList& pupils);

/// These change the classroom only once the file is written.
void SavePupilList(Folder& files, Classroom& classroom, PupilList pupils);
void SaveResult(Folder& files, Classroom& classroom, int pupil, ThemeSlot result);

}  // namespace preau::themes
