// What the program reads once, at start: the settings, the unfinished themes, the catalogue and the records.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform/machine.h"
#include "wordquiz/unfinished.h"

namespace preau::wordquiz {

/// The width of the holders' column in the table of records.
inline constexpr int kLongestName = 18;

struct Settings {
  std::string label;
  /// Either one opens the reset of the records.
  std::array<std::string, 2> codes;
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

/// Reads all that can be read, so that one damaged file does not cost the class the others, and then fails if
/// something could not.
void LoadClassroom(Machine& m, Classroom& classroom);

/// These change the classroom only once the file is written.
void SaveRecords(Folder& files, Classroom& classroom, const std::vector<Record>& records);
void SaveUnfinished(Folder& files, Classroom& classroom, const UnfinishedList& list);

/// For the diskette: the pupil's unfinished theme and the records held. Nothing when there is neither.
std::optional<ItemWriter> ResultItems(const Classroom& classroom, const std::string& name);

}  // namespace preau::wordquiz
