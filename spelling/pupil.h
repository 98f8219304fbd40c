// One pupil's turn, from the name to the result.
#pragma once

#include "spelling/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::spelling {

void RunPupilSession(Machine& m, Classroom& classroom);

}  // namespace preau::spelling
