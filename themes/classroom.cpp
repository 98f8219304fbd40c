/*
 * Reads the settings and the pupil list from their two files, and writes the list back. A pupil is
 * stored as a name, a number of slots, then a theme and a status for each slot; ReadPupil and
 * PupilItems must keep to the same order. A new result goes into a copy of the list, saved before
 * it replaces the one in memory.
 */
#include "themes/classroom.h"

#include <algorithm>
#include <utility>

#include "themes/catalogue.h"
#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::themes {
namespace {

constexpr const char* kSettingsFile = "systeme.brz";
constexpr const char* kPupilsFile = "feleves.brz";

SettingsFile ReadSettings(ItemReader& items) {
  SettingsFile settings;
  items.SkipIntegers(1);
  // Braced initialisers are evaluated left to right, so the codes keep the order of the file.
  settings.access_codes = {items.String(), items.String()};
  items.SkipIntegers(3);
  settings.label = items.String();
  return settings;
}

Pupil ReadPupil(ItemReader& items) {
  Pupil pupil{items.String()};
  pupil.slots.resize(items.Integer(0, kThemeCount));
  for (ThemeSlot& slot : pupil.slots) {
    slot.theme = items.Integer(1, kThemeCount);
    slot.status = static_cast<ThemeStatus>(items.Integer(0, static_cast<int>(ThemeStatus::Passed)));
    // Slots not yet read still hold theme 0, which no accepted value can equal, so the count
    // exceeds 1 only for a repeat.
    items.Require(std::ranges::count(pupil.slots, slot.theme, &ThemeSlot::theme) == 1, "thème en double"_cp);
  }
  return pupil;
}

PupilList ReadPupils(ItemReader& items) { return items.List(0, kMostPupils, ReadPupil); }

}  // namespace

ThemeStatus Pupil::StatusOf(int theme) const {
  const std::optional<int> place = IndexOf(slots, theme, &ThemeSlot::theme);
  return place ? slots[*place].status : ThemeStatus::Started;
}

Classroom LoadClassroom(Folder& files) {
  SettingsFile settings = files.Read(kSettingsFile, ReadSettings);
  PupilList pupils = files.Read(kPupilsFile, ReadPupils);
  return {std::move(settings), std::move(pupils)};
}

std::optional<int> PlaceOf(const PupilList& pupils, std::string_view name) {
  return PlaceOfPupil(pupils, name, &Pupil::name);
}

ItemWriter PupilItems(const PupilList& pupils) {
  ItemWriter items;
  items.PrintNumber(Count(pupils));
  for (const Pupil& pupil : pupils) {
    items.WriteString(pupil.name);
    items.PrintNumber(Count(pupil.slots));
    for (const auto [theme, status] : pupil.slots) {
      items.PrintNumber(theme);
      items.PrintNumber(static_cast<int>(status));
    }
  }
  return items;
}

void SavePupilList(Folder& files, Classroom& classroom, PupilList pupils) {
  // Must come before the move, which may empty `pupils`; if saving throws, the old list stays.
  files.Save(kPupilsFile, PupilItems(pupils));
  classroom.pupils = std::move(pupils);
}

void SaveResult(Folder& files, Classroom& classroom, int pupil, ThemeSlot result) {
  PupilList pupils = classroom.pupils;
  Put(pupils[pupil].slots, result, &ThemeSlot::theme);
  SavePupilList(files, classroom, std::move(pupils));
}

}  // namespace preau::themes
