// The dungeon: counting on through a grid of numbers, one stair a step.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::mentalgames {

void DungeonMenu(Machine& m);

void PlayCountingMaze(Machine& m);

}  // namespace preau::mentalgames
