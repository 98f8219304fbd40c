// The settings file, and what lasts from one pupil to the next.
#pragma once

#include <array>
#include <string>

#include "toolkit/platform/folder.h"

namespace preau::operations {

struct Settings {
  /// The spare numbers have no use, but go back into the file as they were.
  int first_spare = 0;
  std::string label;
  std::string access_code;
  std::array<int, 3> spares{};
  /// The best score of any pupil.
  int record = 0;
};

enum class Storage { PupilList, Diskette };

struct Classroom {
  Settings settings;
  Storage storage = Storage::PupilList;
  bool sound = true;
  bool title_has_background = true;
};

Settings LoadSettings(Folder& files);

/// Leaves the rest of the file as it stands, and changes the settings only once it is written.
void SetRecord(Folder& files, Settings& settings, int record);

}  // namespace preau::operations
