// A pupil's turn at one theme, from its list of words to its result.
#pragma once

#include "themes/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::themes {

void RunTheme(Machine& m, Classroom& classroom, int pupil, int number);

}  // namespace preau::themes
