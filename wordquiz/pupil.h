// A pupil's visit: the name, the theme, the game and its results.
#pragma once

#include "toolkit/platform/machine.h"
#include "wordquiz/classroom.h"

namespace preau::wordquiz {

void ReceivePupil(Machine& m, Classroom& classroom);

}  // namespace preau::wordquiz
