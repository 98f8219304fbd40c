#pragma once

#include "storyindex/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::storyindex {

/// One game, from the pupil's name to the saved result.
void PlayText(Machine& m, const Classroom& classroom);

}  // namespace preau::storyindex
