// Writing and correcting the exercise in memory.
#pragma once

#include "spelling/exercise.h"
#include "toolkit/platform/machine.h"

namespace preau::spelling {

/// Fills an empty exercise: its title, its answers with their rules, then its sentences.
void CreateExercise(Machine& m, Exercise& exercise);

void CorrectExercise(Machine& m, Exercise& exercise);

}  // namespace preau::spelling
