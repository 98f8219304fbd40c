#include "reconstitution/classroom.h"

namespace preau::reconstitution {
namespace {

constexpr const char* kSettingsFile = "systeme.plv";

Settings ReadSettings(ItemReader& items) {
  return {.first_kept = items.Integer(),
          .access_codes = {items.String(), items.String()},
          .error_limit = items.Integer(),
          .text_count = items.Integer(0),
          .second_kept = items.Integer(),
          .label = items.String()};
}

// The line is taken whole, so that a comma in one title does not shift every later title and key.
Title ReadTitle(ItemReader& items) {
  const std::string line = items.Line();
  return {.name = ItemReader(kTitlesFile, line + '\n').String(), .whole_line = line, .key = items.String()};
}

}  // namespace

Settings LoadSettings(Folder& files) { return files.Read(kSettingsFile, ReadSettings); }

void LoadTitles(Folder& files, Classroom& classroom) {
  ItemReader items(kTitlesFile, files.ReadBytes(kTitlesFile));
  classroom.titles.clear();
  for (int text = 0; text < classroom.settings.text_count; ++text) classroom.titles.push_back(ReadTitle(items));
}

void LoadClassroom(Folder& files, Classroom& classroom) {
  classroom.settings = LoadSettings(files);
  LoadTitles(files, classroom);
}

void SetSettings(Folder& files, Classroom& classroom, const Settings& settings) {
  ItemWriter items;
  items.PrintNumber(settings.first_kept);
  for (const std::string& code : settings.access_codes) items.PrintString(code);
  for (const int value : {settings.error_limit, settings.text_count, settings.second_kept})
    items.PrintNumber(value);
  items.PrintString(settings.label);
  files.Save(kSettingsFile, items);
  classroom.settings = settings;
}

}  // namespace preau::reconstitution
