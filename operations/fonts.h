// The two drawn fonts. Each character paints its own background, so a text replaces what was under it and a
// blank erases. A text starts one cell to the right of the point given.
#pragma once

#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau::operations {

struct Lettering {
  /// Pixels to a unit of the strokes.
  int size;
  Colour colour;
  Colour background;
};

/// Writes digits and signs, in cells 13 units wide. From size 3 they are filled.
void MESSAGEC(Machine& m, std::string_view text, Point at, Lettering lettering);

/// Writes capitals in outline, in cells 20 units wide.
void MESSAGEL(Machine& m, std::string_view text, Point at, Lettering lettering);

}  // namespace preau::operations
