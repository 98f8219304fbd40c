// The screen where pupil or teacher picks an exercise.
#pragma once

#include <optional>

#include "spelling/classroom.h"
#include "toolkit/platform/machine.h"
#include "toolkit/school/notice.h"

namespace preau::spelling {

/// Nothing on Escape, or when the list is empty: `look` then says so to whoever is choosing.
std::optional<ListedExercise> ChooseExercise(Machine& m, const NoticeLook& look, const ExerciseList& exercises);

}  // namespace preau::spelling
