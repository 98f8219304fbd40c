#include "spelling/classroom.h"

#include <algorithm>
#include <optional>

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

ListedExercise ReadListedExercise(ItemReader& items) {
  constexpr int kColumnWidth = 15;
  return {items.String(kColumnWidth), items.Line()};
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

/// Nothing for a file that was not there.
void PutBack(Folder& files, std::string_view name, const std::optional<std::string>& former) {
  try {
    if (former) {
      files.Overwrite(name, *former);
    } else {
      files.Remove(name);
    }
  } catch (const RunFailure&) {
    // The disk refuses this too: the teacher is told of the first failure, which is the one to mend.
  }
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
  classroom.desk = {exercise, listed, exercise};
}

void SaveDesk(Folder& files, Classroom& classroom, const ListedExercise& listed) {
  ExerciseList exercises = classroom.exercises;
  const int place = PlaceIn(exercises, listed.file);
  exercises.resize(std::max(Count(exercises), place + 1));
  exercises[place] = listed;

  // The exercise goes first: whatever happens next, the list names no file that is missing. A list that cannot
  // follow it takes the exercise file back to what it was, so that a failed save leaves nothing of itself.
  Desk& desk = classroom.desk;
  const std::optional<std::string> former =
      files.Exists(listed.file) ? std::optional(files.ReadBytes(listed.file)) : std::nullopt;
  SaveExercise(files, listed.file, desk.exercise);
  try {
    SaveExerciseList(files, exercises);
  } catch (const RunFailure&) {
    PutBack(files, listed.file, former);
    throw;
  }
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
