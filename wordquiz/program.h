// The word-quiz program: themes laid out as grids of word, letter and number games.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::wordquiz {

Ending InitProgram(Machine& m);

}  // namespace preau::wordquiz
