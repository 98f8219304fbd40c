// What the program reads once, at start: the access code, the settings and the pupil list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::reading {

inline constexpr int kMostPupils = 40;
inline constexpr int kMostResults = 50;

/// Until they are read, the limits let nobody register.
struct Settings {
  /// The shipped series of each kind, for the information pages.
  int independent_series = 0;
  int stories = 0;
  int question_series = 0;
  int pupil_limit = 0;
  int result_limit = 0;
  std::string label;
  bool monochrome = false;
};

struct Classroom {
  std::string access_code;
  Settings settings;
  std::vector<std::string> pupils;
};

/// The name under which the list keeps that pupil: its card is named after it.
std::optional<std::string> KeptName(const Classroom& classroom, std::string_view name);

/// Fills the classroom file by file: after a failure it holds what came before.
void LoadClassroom(Folder& files, Classroom& classroom);

/// These change the classroom only once the file is written.
void SetAccessCode(Folder& files, Classroom& classroom, const std::string& code);
void SetPupils(Folder& files, Classroom& classroom, const std::vector<std::string>& pupils);

/// The files that no series may take the name of.
std::vector<std::string> OwnFiles();

}  // namespace preau::reading
