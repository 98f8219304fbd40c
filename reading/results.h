#pragma once

#include "reading/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::reading {

/// The pupils and their levels: from there the teacher corrects, deletes and prints.
void RunResultsScreen(Machine& m, Classroom& classroom);

}  // namespace preau::reading
