/*
 * Loads the settings, then the titles, by reading items strictly in the order the files hold them.
 */
#include "storyindex/classroom.h"

namespace preau::storyindex {
namespace {

Settings ReadSettings(ItemReader& items) {
  items.SkipIntegers(2);
  // Braces evaluate from left to right, which keeps these three reads in file order; the same
  // holds in ReadTitle.
  Settings settings{.label = items.String(), .access_codes = {items.String(), items.String()}};
  items.SkipIntegers(2);
  settings.value_multiplier = items.Integer(0);
  items.String();  // Has no use.
  return settings;
}

Title ReadTitle(ItemReader& items) { return {items.String(), items.String() + kExtension}; }

std::vector<Title> ReadTitles(ItemReader& items) { return items.List(1, kMostTitles, ReadTitle); }

}  // namespace

Classroom LoadClassroom(Folder& files) {
  Classroom classroom;
  classroom.settings = files.Read("systeme.vnk", ReadSettings);
  classroom.titles = files.Read("titres.vnk", ReadTitles);
  return classroom;
}

}  // namespace preau::storyindex
