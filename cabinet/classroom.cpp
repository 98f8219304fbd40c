/*
 * Loads the pupil list and the settings into one `Classroom`, finds a pupil in it by name and
 * saves a changed list. Items are told apart by their order alone, so `PupilItems` must put out
 * exactly what `LoadClassroom` takes in.
 */
#include "cabinet/classroom.h"

#include <algorithm>
#include <utility>

#include "cabinet/game.h"
#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::cabinet {
namespace {

constexpr const char* kPupilsFile = "felev.tlv";
constexpr const char* kSettingsFile = "systeme.tlv";

}  // namespace

void LoadClassroom(Folder& files, Classroom& classroom) {
  files.Read(kPupilsFile, [&](ItemReader& items) {
    for (int left = items.Integer(0, kMostPupils); left > 0; --left) {
      // The braces evaluate from left to right, so the name is read before the level.
      Pupil pupil{.name = items.String(), .level = items.Integer(1, kTopLevel)};
      classroom.pupils.push_back(std::move(pupil));
    }
    return true;
  });
  files.Read(kSettingsFile, [&](ItemReader& items) {
    // The skipped integers keep the reader in step: without this line the codes and the label
    // would shift.
    items.SkipIntegers(1);
    for (std::string& code : classroom.access_codes) code = items.String();
    classroom.label = items.String();
    items.SkipIntegers(5);
    return true;
  });
}

std::optional<int> FindPupil(const Classroom& classroom, std::string_view name) {
  return PlaceOfPupil(classroom.pupils, name, &Pupil::name);
}

ItemWriter PupilItems(const std::vector<Pupil>& pupils) {
  ItemWriter items;
  items.PrintNumber(Count(pupils));
  for (const Pupil& pupil : pupils) {
    items.PrintString(pupil.name);
    items.PrintNumber(pupil.level);
  }
  return items;
}

void SavePupilList(Folder& files, Classroom& classroom, std::vector<Pupil> pupils) {
  files.Save(kPupilsFile, PupilItems(pupils));
  classroom.pupils = std::move(pupils);
}

}  // namespace preau::cabinet
