// The tower, its climber and the bomb, on the 640 x 200 screen.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::mentalgames {

// Text is always white on black, and messages change how those two colours show. So that the picture does not
// change with them, it has a black and a white of its own.
inline constexpr Colour kNight = kMagenta;
inline constexpr Colour kChalk = kBrown;

/// Clears the screen and sets up those two colours.
void EnterDungeon(Machine& m);

/// Changes how all text shows, and whatever else is drawn in `kWhite` or `kBlack`.
void ShowTextAs(Machine& m, Ink ink);

/// From one stair to the next.
inline constexpr Point kStair{6, -2};

/// The exit, and under it four storeys of that many stairs each.
void DrawTower(Machine& m, int stairs);

/// Where the climber stands before the first stair of that tower.
Point FootOfTower(int stairs);

void DrawClimber(Machine& m, Point at);
void WipeClimber(Machine& m, Point at);

/// Both happen at the climber's height.
void DrawBomb(Machine& m, Point climber);
void Explode(Machine& m, Point climber);

}  // namespace preau::mentalgames
