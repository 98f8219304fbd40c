/*
 * Moves the settings, the two lists and the exercise on the desk between the folder and memory.
 * Files are read item by item, so each reader must follow the order of its file. The two save
 * functions write first and change the classroom afterwards, so a write that throws leaves memory
 * as it was.
 */
#include "spelling/classroom.h"

#include <algorithm>

#include "toolkit/school/names.h"

namespace preau::spelling {
namespace {

constexpr const char* kSettingsFile = "systeme.mzk";
constexpr const char* kPupilsFile = "feleves.mzn";
constexpr const char* kExercisesFile = "nomexdem.mzk";

SettingsFile ReadSettings(ItemReader& items) {
  SettingsFile settings;
  // Skipped values still have to be read past, or the strings after them would be taken from the
  // wrong place.
  items.SkipIntegers(1);
  settings.access_code = items.String();
  items.SkipIntegers(4);
  settings.label = items.String();
  return settings;
}

ListedExercise ReadListedExercise(ItemReader& items) {
  constexpr int kColumnWidth = 15;
  return {items.String(kColumnWidth), items.Line()};
}

ItemWriter ExerciseListItems(const ExerciseList& exercises) {
  ItemWriter items;
  items.PrintNumber(Count(exercises));
  for (const auto& [file, description] : exercises) {
    items.PrintString(file);
    items.PrintLine(description);
  }
  return items;
}

}  // namespace

SettingsFile LoadSettings(Folder& files) { return files.Read(kSettingsFile, ReadSettings); }

PupilList LoadPupilList(Folder& files) { return ReadNameList(files, kPupilsFile, kMostPupils); }

ExerciseList LoadExerciseList(Folder& files) {
  return files.Read(kExercisesFile,
                    [](ItemReader& items) { return items.List(0, kMostExercises, ReadListedExercise); });
}

void SavePupilList(Folder& files, Classroom& classroom, const PupilList& pupils) {
  ItemWriter items;
  items.PrintNumber(Count(pupils));
  for (const std::string& pupil : pupils) items.PrintString(pupil);
  files.Save(kPupilsFile, items);
  classroom.pupils = pupils;
}

void LoadDesk(Folder& files, Classroom& classroom, const ListedExercise& listed) {
  const Exercise exercise = LoadExercise(files, listed.file);
  // The exercise goes in twice, as the working copy and as the saved one, so a freshly loaded desk
  // has nothing unsaved.
  classroom.desk = {exercise, listed, exercise};
}

void SaveDesk(Folder& files, Classroom& classroom, const ListedExercise& listed) {
  // A copy, so that the classroom's list is untouched if the save throws.
  ExerciseList exercises = classroom.exercises;
  const int place = PlaceIn(exercises, listed.file);
  // For a name not yet listed, PlaceIn gives the size: with 12 exercises, place is 12 and the list
  // grows to 13. For one at place 4, max(12, 5) keeps it at 12.
  exercises.resize(std::max(Count(exercises), place + 1));
  exercises[place] = listed;

  // The exercise goes first: whatever happens next, the list names no file that is missing. The teacher has
  // agreed to replace a file of that name, so no copy of it is kept.
  Desk& desk = classroom.desk;
  files.SaveListed(listed.file, ExerciseItems(desk.exercise), Folder::Unread::Replaced, kExercisesFile,
                   ExerciseListItems(exercises));
  classroom.exercises = exercises;
  desk.listed = listed;
  desk.saved = desk.exercise;
}

// Case is ignored, so saving under the same name in other letters replaces its line and adds no
// second one.
int PlaceIn(const ExerciseList& exercises, std::string_view file) {
  const auto is_it = [&](const ListedExercise& listed) { return EqualIgnoringCase(listed.file, file); };
  return static_cast<int>(std::ranges::find_if(exercises, is_it) - exercises.begin());
}

std::vector<std::string> OwnFiles() { return {kSettingsFile, kPupilsFile, kExercisesFile, "impressions"}; }

}  // namespace preau::spelling
