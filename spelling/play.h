// The screen where a pupil fills the gaps.
#pragma once

#include "spelling/exercise.h"
#include "spelling/progress.h"
#include "toolkit/platform/machine.h"

namespace preau::spelling {

enum class Outcome { Done, Left, NoSentenceLeft };

/// Plays up to twenty right answers, then the revision.
Outcome PlayExercise(Machine& m, const Exercise& exercise, Progress& progress);

}  // namespace preau::spelling
