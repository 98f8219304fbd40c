// The multi-purpose reading exercise: the words of a theme, learnt and used again in eight steps.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::themes {

Ending InitProgram(Machine& m);

}  // namespace preau::themes
