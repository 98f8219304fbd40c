// The mental-arithmetic games: three games behind one menu, and nothing kept on disk.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::mentalgames {

Ending InitProgram(Machine& m);

}  // namespace preau::mentalgames
