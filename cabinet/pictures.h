// What an open drawer shows.
#pragma once

#include "cabinet/game.h"
#include "toolkit/platform/machine.h"

namespace preau::cabinet {

inline constexpr Colour kInsideColour = kBlue;

/// Where the bomb lies, from its drawer's corner.
inline constexpr Point kFuseEnd{21, 19};
inline constexpr int kFuseLength = 30;
inline constexpr Point kBombCentre{60, 14};

/// Paints the inside of the drawer whose front has that corner.
void DrawContent(Machine& m, Point corner, Content content);

}  // namespace preau::cabinet
