#include "spelling/classroom.h"

#include <algorithm>
#include <exception>

#include "toolkit/school/names.h"

namespace preau::spelling {
namespace {

constexpr const char* kSettingsFile = "systeme.mzk";
constexpr const char* kPupilsFile = "feleves.mzn";
constexpr const char* kExercisesFile = "nomexdem.mzk";

SettingsFile ReadSettings(ItemReader& items) {
  SettingsFile settings;
  items.SkipIntegers(1);
  settings.access_code = items.String();
  items.SkipIntegers(4);
  settings.label = items.String();
  return settings;
}

ExerciseList ReadExerciseList(ItemReader& items) {
  constexpr int kColumnWidth = 15;
  ExerciseList exercises(items.Integer(0, kMostExercises));
  for (ListedExercise& listed : exercises) listed = {items.String(kColumnWidth), items.Line()};
  return exercises;
}

void SaveExerciseList(Folder& files, const ExerciseList& exercises) {
  ItemWriter items;
  items.PrintNumber(Count(exercises));
  for (const auto& [file, description] : exercises) {
    items.PrintString(file);
    items.PrintLine(description);
  }
  files.Save(kExercisesFile, items);
}

}  // namespace

void LoadClassroom(Folder& files, Classroom& classroom) {
  // A sound list must not pass for an empty one because another file is damaged.
  std::exception_ptr first_failure;
  const auto attempt = [&](auto load) {
    try {
      load();
    } catch (const RunFailure&) {
      if (!first_failure) first_failure = std::current_exception();
    }
  };
  attempt([&] { classroom.settings = files.Read(kSettingsFile, ReadSettings); });
  attempt([&] { classroom.pupils = ReadNameList(files, kPupilsFile, kMostPupils); });
  attempt([&] { classroom.exercises = files.Read(kExercisesFile, ReadExerciseList); });
  if (first_failure) std::rethrow_exception(first_failure);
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
  classroom.desk = {exercise, listed, exercise};
}

void SaveDesk(Folder& files, Classroom& classroom, const ListedExercise& listed) {
  ExerciseList exercises = classroom.exercises;
  const int place = PlaceIn(exercises, listed.file);
  exercises.resize(std::max(Count(exercises), place + 1));
  exercises[place] = listed;

  // The exercise goes first: whatever happens next, the list names no file that is missing.
  Desk& desk = classroom.desk;
  SaveExercise(files, listed.file, desk.exercise);
  SaveExerciseList(files, exercises);
  classroom.exercises = exercises;
  desk.listed = listed;
  desk.saved = desk.exercise;
}

int PlaceIn(const ExerciseList& exercises, std::string_view file) {
  const auto is_it = [&](const ListedExercise& listed) { return EqualIgnoringCase(listed.file, file); };
  return static_cast<int>(std::ranges::find_if(exercises, is_it) - exercises.begin());
}

std::vector<std::string> OwnFiles() { return {kSettingsFile, kPupilsFile, kExercisesFile, "impressions"}; }

}  // namespace preau::spelling
