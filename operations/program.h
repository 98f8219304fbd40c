// The arithmetic-operations program: timed series of mental calculations, and a maze as their reward.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::operations {

Ending InitProgram(Machine& m);

}  // namespace preau::operations
