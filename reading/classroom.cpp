/*
 * Moves the access code, the settings and the pupil list between their three files and one
 * Classroom. LoadClassroom fills it, while SetAccessCode and SetPupils write a whole new value to
 * its file and then copy it into the same structure. The settings are read here but not written.
 */
#include "reading/classroom.h"

#include <algorithm>

#include "reading/series.h"
#include "toolkit/school/names.h"

namespace preau::reading {
namespace {

constexpr const char* kCodeFile = "CODE.TAV";
constexpr const char* kSettingsFile = "SYSTEME.TAV";
constexpr const char* kPupilsFile = "nomelev.TAV";

Settings ReadSettings(ItemReader& items) {
  items.SkipIntegers(1);
  // The initialisers run in the order they are written, which must be the order of the values in
  // the file. The last two limits are cut down to the program's own: a pupil limit of 60 becomes
  // 40.
  return {.independent_series = items.Integer(0, kMostSeries),
          .stories = items.Integer(0, kMostSeries),
          .question_series = items.Integer(0, kMostSeries),
          .pupil_limit = std::min(items.Integer(0), kMostPupils),
          .result_limit = std::min(items.Integer(0), kMostResults),
          .label = items.String(),
          .monochrome = items.Integer() != 0};
}

}  // namespace

std::optional<std::string> KeptName(const Classroom& classroom, std::string_view name) {
  const std::optional<int> place = PlaceOfPupil(classroom.pupils, name);
  return place ? std::optional(classroom.pupils[*place]) : std::nullopt;
}

void LoadClassroom(Folder& files, Classroom& classroom) {
  classroom.access_code = files.Read(kCodeFile, [](ItemReader& items) { return items.String(); });
  classroom.settings = files.Read(kSettingsFile, ReadSettings);
  classroom.pupils = ReadNameList(files, kPupilsFile, kMostPupils);
}

void SetAccessCode(Folder& files, Classroom& classroom, const std::string& code) {
  ItemWriter items;
  items.WriteString(code);
  files.Save(kCodeFile, items);
  classroom.access_code = code;
}

void SetPupils(Folder& files, Classroom& classroom, const std::vector<std::string>& pupils) {
  SaveNameList(files, kPupilsFile, pupils);
  classroom.pupils = pupils;
}

std::vector<std::string> OwnFiles() {
  // A file added to the program belongs in this list too, or a series could take its name.
  return {kCodeFile, kSettingsFile, kPupilsFile, kCatalogueFile, kWordBankFile};
}

}  // namespace preau::reading
