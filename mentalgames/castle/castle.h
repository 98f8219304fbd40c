// The castle: a climb up its wall, one mental calculation a stone.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::mentalgames {

enum class Outcome { Done, Left };

/// Escape, here or in the game, leaves the castle.
Outcome CastleMenu(Machine& m);

Outcome PlayWallClimb(Machine& m);

}  // namespace preau::mentalgames
