// The story game: the hidden words of an illustrated story are found by buying clues.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::storyindex {

Ending InitProgram(Machine& m);

}  // namespace preau::storyindex
