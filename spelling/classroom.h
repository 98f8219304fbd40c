// What the program keeps in memory: the settings, the two lists and one exercise.
#pragma once

#include <string>
#include <vector>

#include "spelling/exercise.h"

namespace preau::spelling {

inline constexpr int kMostPupils = 50;
/// The chooser has five columns of twenty.
inline constexpr int kMostExercises = 100;
/// Together they fill the chooser's last row.
inline constexpr int kLongestFileName = 12;
inline constexpr int kLongestDescription = 62;

using AccessCode = std::string;
using PupilList = std::vector<std::string>;

struct SettingsFile {
  AccessCode access_code;
  std::string label;
};

struct ListedExercise {
  std::string file;
  std::string description;
};

using ExerciseList = std::vector<ListedExercise>;

/// The exercise last loaded, for a pupil or for the teacher, or the one being written.
struct Desk {
  Exercise exercise;
  /// Empty for a new exercise.
  ListedExercise listed;
  /// The exercise as its file has it.
  Exercise saved;

  [[nodiscard]] bool IsUnsaved() const { return exercise != saved; }
};

struct Classroom {
  SettingsFile settings;
  PupilList pupils;
  ExerciseList exercises;
  Desk desk;
  /// Results go to the pupil's own diskette, and the pupil list is left alone.
  bool uses_diskette = false;
};

SettingsFile LoadSettings(Folder& files);
PupilList LoadPupilList(Folder& files);
ExerciseList LoadExerciseList(Folder& files);

/// These change the classroom only once the files are read or written.
void SavePupilList(Folder& files, Classroom& classroom, const PupilList& pupils);
void LoadDesk(Folder& files, Classroom& classroom, const ListedExercise& listed);
/// The exercise's line in the list is replaced, or added at the end.
void SaveDesk(Folder& files, Classroom& classroom, const ListedExercise& listed);

/// Where a file stands in the list; the list's size when it is not there.
int PlaceIn(const ExerciseList& exercises, std::string_view file);

/// The files that neither a pupil nor an exercise may take the name of.
std::vector<std::string> OwnFiles();

}  // namespace preau::spelling
