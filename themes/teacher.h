// The results of the class, on screen and on paper, and the upkeep of the pupil list.
#pragma once

#include "themes/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::themes {

void TeacherMenu(Machine& m, Classroom& classroom);

}  // namespace preau::themes
