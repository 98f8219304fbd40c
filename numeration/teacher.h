// The teacher's screens: a pupil's results, and the upkeep of the list.
#pragma once

#include "numeration/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::numeration {

/// Runs the teacher's menu until it is left.
void FICHELV(Machine& m, Classroom& classroom);

}  // namespace preau::numeration
