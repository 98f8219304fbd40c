#pragma once

#include "cabinet/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::cabinet {

/// One game at the level of the pupil at that place in the list. A win in time raises the level.
void PlayCabinet(Machine& m, Classroom& classroom, int pupil);

}  // namespace preau::cabinet
