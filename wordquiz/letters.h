// Big drawn capitals.
#pragma once

#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau::wordquiz {

/// An empty frame, where a letter is still to be found. On the text screen, a thick stroke.
inline constexpr char kHidden = U'▌'_cp;
/// The word "rien", in black, where there is no letter.
inline constexpr char kNoLetter = U'⌂'_cp;
/// The whole cell in the letter's colour.
inline constexpr char kBlock = U'\u00a0'_cp;

struct LetterStyle {
  /// A cell is 23 by 10 units of this many pixels.
  int scale;
  Colour colour;
  Colour background = kBlack;
};

/// Draws a capital or one of a few signs. Any other character only clears the cell.
void LETTRES(Machine& m, char character, Point at, LetterStyle style);

/// Cells side by side, numbered from 0.
struct LetterRow {
  Point first;
  int pitch;
  LetterStyle style;

  [[nodiscard]] Point PlaceOf(int cell) const { return first + Point{pitch * cell, 0}; }
  void Draw(Machine& m, int cell, char character) const { LETTRES(m, character, PlaceOf(cell), style); }
  void Draw(Machine& m, std::string_view text) const;
};

/// Where something that wide starts, to stand in the middle of the screen.
inline int CentredX(int width) { return Nearest((kPixelWidth - width) / 2.0); }

}  // namespace preau::wordquiz
