// One pupil's turn: a series, then the maze.
#pragma once

#include <optional>

#include "operations/classroom.h"
#include "operations/custom.h"
#include "operations/pupils.h"
#include "toolkit/platform/machine.h"

namespace preau::operations {

struct Turn {
  Pupil pupil{};
  /// Where the results go, when it is not to the pupil list.
  std::optional<Folder> diskette{};
  /// Work on a custom operation is not recorded.
  std::optional<CustomOperation> custom{};

  void Save(Folder& files) { diskette ? SaveDiskette(*diskette, pupil) : SavePupilList(files, pupil); }
};

void RunTurn(Machine& m, Classroom& classroom, Turn& turn);

}  // namespace preau::operations
