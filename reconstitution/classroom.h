// The settings and the list of the texts on offer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::reconstitution {

inline constexpr const char* kTitlesFile = "titres.plv";

struct Settings {
  /// The two kept values have no use; they are written back as they were read.
  int first_kept = 0;
  /// Both codes open the teacher's entries. Only the second one can be changed from there.
  std::array<std::string, 2> access_codes;
  int error_limit = 0;
  int text_count = 0;
  int second_kept = 0;
  std::string label;
};

struct Title {
  /// The title's line up to its first comma.
  std::string name;
  std::string whole_line;
  /// The item that opens the text in its file.
  std::string key;
};

struct Classroom {
  Settings settings;
  /// The texts in use. A text's place here is also its place in the pupils' statuses.
  std::vector<Title> titles;
};

Settings LoadSettings(Folder& files);

/// As many as the settings announce. After a failure the classroom holds those that came before it.
void LoadTitles(Folder& files, Classroom& classroom);

/// The settings, then the titles.
void LoadClassroom(Folder& files, Classroom& classroom);

/// Changes the classroom only once the file is written.
void SetSettings(Folder& files, Classroom& classroom, const Settings& settings);

}  // namespace preau::reconstitution
