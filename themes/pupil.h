// From the pupil's name to the choice of a theme.
#pragma once

#include "themes/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::themes {

/// Ends after one theme, or on an empty name.
void ReceivePupil(Machine& m, Classroom& classroom);

}  // namespace preau::themes
