/*
 * Sets up a blank screen for a mode, with the pen in the middle.
 */
#include "toolkit/platform/display.h"

namespace preau {

// The size of cells is computed from mode, which must stay declared before it.
Display::Display(Mode new_mode) : mode(new_mode), cells(static_cast<std::size_t>(Columns()) * RowCount()) {
  if (IsGraphics()) pixels.resize(static_cast<std::size_t>(kPixelWidth) * PixelHeight(), kBlack);
  pen.at = {kPixelWidth / 2, PixelHeight() / 2};
}

}  // namespace preau
