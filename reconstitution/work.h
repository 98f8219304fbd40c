// The reconstitution itself: a text comes back element by element, through the pupil's choices.
#pragma once

#include "reconstitution/classroom.h"
#include "reconstitution/pupil_list.h"
#include "toolkit/platform/machine.h"

namespace preau::reconstitution {

/// One text, from its choice to the end of the microbe game, or until the pupil gives up.
void ChooseText(Machine& m, Classroom& classroom, Pupil& pupil);

}  // namespace preau::reconstitution
