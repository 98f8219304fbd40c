// The teacher's menu for the exercise in memory.
#pragma once

#include "spelling/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::spelling {

/// Never leaves unsaved work behind, which a pupil's exercise would replace.
void ExerciseMenu(Machine& m, Classroom& classroom);

}  // namespace preau::spelling
