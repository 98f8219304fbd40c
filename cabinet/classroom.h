// What the program reads once, at start: the pupil list and the settings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::cabinet {

inline constexpr int kMostPupils = 40;

struct Pupil {
  std::string name;
  int level = 1;
};

struct Classroom {
  std::vector<Pupil> pupils;
  /// Either one opens the teacher's screens.
  std::array<std::string, 2> access_codes;
  std::string label;
};

/// Fills the classroom item by item: after a failure it holds what came before.
void LoadClassroom(Folder& files, Classroom& classroom);

/// The place in the list of the first pupil of that name, under any spelling that `IsSamePupil` takes.
std::optional<int> FindPupil(const Classroom& classroom, std::string_view name);

ItemWriter PupilItems(const std::vector<Pupil>& pupils);

/// Changes the classroom only once the file is written.
void SavePupilList(Folder& files, Classroom& classroom, std::vector<Pupil> pupils);

}  // namespace preau::cabinet
