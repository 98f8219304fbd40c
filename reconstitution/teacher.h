#pragma once

#include "reconstitution/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::reconstitution {

/// Reads the classroom again first: what the teacher changed by hand in its files is in force from then on.
void TeacherMenu(Machine& m, Classroom& classroom);

}  // namespace preau::reconstitution
