// The treasure-cabinet game: drawers that open to mental arithmetic.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::cabinet {

Ending InitProgram(Machine& m);

}  // namespace preau::cabinet
