#include "storyindex/classroom.h"

namespace preau::storyindex {
namespace {

Settings ReadSettings(ItemReader& items) {
  items.SkipIntegers(2);
  Settings settings{.label = items.String(), .access_codes = {items.String(), items.String()}};
  items.SkipIntegers(2);
  settings.value_multiplier = items.Integer(0);
  items.String();  // Has no use.
  return settings;
}

std::vector<Title> ReadTitles(ItemReader& items) {
  std::vector<Title> titles(items.Integer(1, kMostTitles));
  for (Title& title : titles) title = {items.String(), items.String() + kExtension};
  return titles;
}

}  // namespace

Classroom LoadClassroom(Folder& files) {
  Classroom classroom;
  classroom.settings = files.Read("systeme.vnk", ReadSettings);
  classroom.titles = files.Read("titres.vnk", ReadTitles);
  return classroom;
}

}  // namespace preau::storyindex
