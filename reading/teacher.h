// The teacher's screens, and the lock in front of them.
#pragma once

#include "reading/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::reading {

enum class Lock { Opened, Refused, Left };

Lock CheckAccessCode(Machine& m, const Classroom& classroom);

/// Shown over the lock's screen.
void TeacherMenu(Machine& m, Classroom& classroom);

}  // namespace preau::reading
