// What the program reads once, at start: the settings and the pupil list.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::numeration {

inline constexpr int kMostPupils = 40;

/// Names in capitals, in the order of registration.
using PupilList = std::vector<std::string>;

struct Settings {
  /// Either one opens the teacher's protected entries.
  std::array<std::string, 2> access_codes;
  std::string label;
  bool monochrome = false;
};

struct Classroom {
  Settings settings;
  PupilList pupils;

  /// The name under which the list keeps that pupil: the results file is named after it.
  [[nodiscard]] std::optional<std::string> KeptName(std::string_view name) const;
};

/// Fills the classroom file by file: after a failure it holds what came before.
void LoadClassroom(Folder& files, Classroom& classroom);

/// Changes the classroom only once the file is written.
void SetPupils(Folder& files, Classroom& classroom, const PupilList& pupils);

/// The files that no pupil's card may take the name of.
std::vector<std::string> OwnFiles();

}  // namespace preau::numeration
