/*
 * Loads the settings and the pupil list into a Classroom, looks pupils up in it, and saves the
 * list when it changes.
 */
#include "numeration/classroom.h"

#include <algorithm>

#include "numeration/measures.h"
#include "numeration/titles.h"
#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::numeration {
namespace {

constexpr const char* kSettingsFile = "systeme.dxl";
constexpr const char* kPupilsFile = "nomelev.dxl";

// The items have no names in the file and are known by their position alone, so the skipped
// integers must still be stepped over. Dropping one would shift everything read after it.
Settings ReadSettings(ItemReader& items) {
  Settings settings;
  items.SkipIntegers(2);
  settings.access_codes = {items.String(), items.String()};
  items.SkipIntegers(4);
  settings.label = items.String();
  items.SkipIntegers(1);
  settings.monochrome = items.Integer() != 0;
  return settings;
}

PupilList LoadPupilList(Folder& files) { return ReadNameList(files, kPupilsFile, kMostPupils); }

}  // namespace

// Returns the list's own spelling rather than the one asked for, or nothing when the pupil is not
// registered.
std::optional<std::string> Classroom::KeptName(std::string_view name) const {
  const std::optional<int> place = PlaceOfPupil(pupils, name);
  return place ? std::optional(pupils[*place]) : std::nullopt;
}

void LoadClassroom(Folder& files, Classroom& classroom) {
  // The list comes first: damaged settings must not make every pupil a stranger, registered anew.
  classroom.pupils = LoadPupilList(files);
  classroom.settings = files.Read(kSettingsFile, ReadSettings);
}

void SetPupils(Folder& files, Classroom& classroom, const PupilList& pupils) {
  SaveNameList(files, kPupilsFile, pupils);
  classroom.pupils = pupils;
}

std::vector<std::string> OwnFiles() { return {kSettingsFile, kPupilsFile, kTitlesFile, kUnitsFile}; }

}  // namespace preau::numeration
