// Giving the exercise in memory a file and a line in the list.
#pragma once

#include "spelling/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::spelling {

/// Tells the teacher how it went, and passes on no failure of the disk.
void SaveUnderAName(Machine& m, Classroom& classroom);

}  // namespace preau::spelling
