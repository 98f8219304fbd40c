// Frames and blank rectangles of the text screen. The ink given stays in force afterwards.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau {

enum class Frame { None, Single, Double, Cleared };

/// A line frame leaves its inside as it is. `Frame::None` only sets the ink.
void DrawFrame(Machine& m, Frame style, Area area, Ink ink);

/// Draws a single-line frame.
inline void BOX1(Machine& m, Area area, Ink ink) { DrawFrame(m, Frame::Single, area, ink); }
inline void DrawDoubleBox(Machine& m, Area area, Ink ink) { DrawFrame(m, Frame::Double, area, ink); }

/// Blanks a rectangle in the ink's background; what lies beyond the screen is left out.
void EFFACE(Machine& m, Area area, Ink ink);

}  // namespace preau
