// The text-reconstitution program: stories rebuilt piece by piece, then line by line.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::reconstitution {

Ending InitProgram(Machine& m);

}  // namespace preau::reconstitution
