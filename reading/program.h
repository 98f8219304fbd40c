// The reading program: eight exercises on series of sentences.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::reading {

Ending InitProgram(Machine& m);

}  // namespace preau::reading
