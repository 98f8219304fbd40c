// The screen where pupil or teacher picks an exercise.
#pragma once

#include <optional>

#include "spelling/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::spelling {

/// Nothing on Escape, or when the list is empty.
std::optional<ListedExercise> ChooseExercise(Machine& m, const ExerciseList& exercises);

}  // namespace preau::spelling
