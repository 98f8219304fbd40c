// The end of a theme.
#pragma once

#include "toolkit/platform/machine.h"
#include "wordquiz/classroom.h"

namespace preau::wordquiz {

enum class Progress { Finished, Stopped };

/// Shows the points, and saves what they change in the unfinished list and the records.
void ShowResults(Machine& m, Classroom& classroom, const Unfinished& result, Progress progress);

}  // namespace preau::wordquiz
