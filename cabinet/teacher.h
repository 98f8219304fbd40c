#pragma once

#include "cabinet/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::cabinet {

/// Anybody may see the levels; changing the list takes an access code.
void TeacherMenu(Machine& m, Classroom& classroom);

}  // namespace preau::cabinet
