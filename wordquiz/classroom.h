// What the program reads once, at start: the settings, the unfinished themes, the catalogue and the records.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"
#include "wordquiz/unfinished.h"

namespace preau::wordquiz {

/// The width of the holders' column in the table of records.
inline constexpr int kLongestName = 18;

struct Settings {
  std::string label;
  /// Either one opens the reset of the records.
  std::array<std::string, 2> access_codes;
};

struct CatalogueEntry {
  std::string base;
  std::string title;
};

struct Record {
  int score = 0;
  std::string holder{};
};

struct Classroom {
  Settings settings;
  UnfinishedList unfinished;
  std::vector<CatalogueEntry> catalogue;
  /// One for each theme of the catalogue.
  std::vector<Record> records;
};

/// After a failure the classroom holds what came before it. The records are read after the catalogue.
void LoadSettings(Folder& files, Classroom& classroom);
void LoadCatalogue(Folder& files, Classroom& classroom);
void LoadRecords(Folder& files, Classroom& classroom);

/// These change the classroom only once the file is written.
void SaveRecords(Folder& files, Classroom& classroom, const std::vector<Record>& records);
void SaveUnfinished(Folder& files, Classroom& classroom, const UnfinishedList& list);

/// The spelling under which the pupil's unfinished theme or records are kept; else the name as it is given.
std::string KeptName(const Classroom& classroom, std::string_view name);

/// For the diskette: the pupil's unfinished theme and the records held. Nothing when there is neither.
std::optional<ItemWriter> ResultItems(const Classroom& classroom, const std::string& name);

}  // namespace preau::wordquiz
