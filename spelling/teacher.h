// The access code, and the pupils' results sheets.
#pragma once

#include "spelling/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::spelling {

/// Asks for the code, over whatever is on the screen. Whether it was the right one.
bool CheckAccessCode(Machine& m, const SettingsFile& settings);

void TeacherMenu(Machine& m, Classroom& classroom);

}  // namespace preau::spelling
