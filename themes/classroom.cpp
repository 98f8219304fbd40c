#include "themes/classroom.h"

#include <algorithm>
#include <utility>

#include "themes/catalogue.h"

namespace preau::themes {
namespace {

constexpr const char* kSettingsFile = "systeme.brz";
constexpr const char* kPupilsFile = "feleves.brz";

SettingsFile ReadSettings(ItemReader& items) {
  SettingsFile settings;
  items.SkipIntegers(1);
  for (AccessCode& code : settings.codes) code = items.String();
  items.SkipIntegers(3);
  settings.label = items.String();
  return settings;
}

PupilList ReadPupils(ItemReader& items) {
  PupilList pupils(items.Integer(0, kMostPupils));
  for (Pupil& pupil : pupils) {
    pupil.name = items.String();
    pupil.slots.resize(items.Integer(0, kThemeCount));
    for (ThemeSlot& slot : pupil.slots) {
      slot.theme = items.Integer(1, kThemeCount);
      slot.status = static_cast<ThemeStatus>(items.Integer(0, static_cast<int>(ThemeStatus::Passed)));
      items.Require(std::ranges::count(pupil.slots, slot.theme, &ThemeSlot::theme) == 1, "thème en double"_cp);
    }
  }
  return pupils;
}

}  // namespace

ThemeStatus Pupil::StatusOf(int theme) const {
  const auto slot = std::ranges::find(slots, theme, &ThemeSlot::theme);
  return slot == slots.end() ? ThemeStatus::Started : slot->status;
}

std::optional<int> Classroom::IndexOf(const std::string& name) const {
  const auto pupil = std::ranges::find(pupils, name, &Pupil::name);
  if (pupil == pupils.end()) return std::nullopt;
  return static_cast<int>(pupil - pupils.begin());
}

Classroom LoadClassroom(Folder& files) {
  SettingsFile settings = files.Read(kSettingsFile, ReadSettings);
  PupilList pupils = files.Read(kPupilsFile, ReadPupils);
  return {std::move(settings), std::move(pupils)};
}

ItemWriter PupilListItems(const PupilList& pupils) {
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
  files.Save(kPupilsFile, PupilListItems(pupils));
  classroom.pupils = std::move(pupils);
}

void SaveResult(Folder& files, Classroom& classroom, int pupil, ThemeSlot result) {
  PupilList pupils = classroom.pupils;
  std::vector<ThemeSlot>& slots = pupils[pupil].slots;
  if (const auto slot = std::ranges::find(slots, result.theme, &ThemeSlot::theme); slot != slots.end()) {
    *slot = result;
  } else {
    slots.push_back(result);
  }
  SavePupilList(files, classroom, std::move(pupils));
}

}  // namespace preau::themes
