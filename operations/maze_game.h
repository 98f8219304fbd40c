#pragma once

#include "toolkit/platform/machine.h"

namespace preau::operations {

/// One visit to the class's maze, on a cleared screen. Each bump into a wall costs a joker.
void PlayMaze(Machine& m, int jokers, bool sound);

}  // namespace preau::operations
