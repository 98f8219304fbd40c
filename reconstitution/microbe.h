#pragma once

#include "toolkit/platform/machine.h"

namespace preau::reconstitution {

/// A microbe eats the text that is on the screen; the pupil puts its lines back, or leaves with Escape.
void PlayMicrobe(Machine& m);

}  // namespace preau::reconstitution
