// The spelling program: gaps to fill, in exercises that the teacher can write.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::spelling {

Ending InitProgram(Machine& m);

}  // namespace preau::spelling
