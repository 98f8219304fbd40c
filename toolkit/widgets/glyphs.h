// Characters drawn with the turtle, at any size, on a graphics screen.
#pragma once

#include <span>
#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau {

struct GlyphStrokes {
  char character;
  std::string_view strokes;
};

struct GlyphStyle {
  int scale;  ///< Quarters of a pixel to a unit of the strokes.
  Colour colour;
  Colour background = kBlack;
};

/// Empty for a character that the font lacks.
std::string_view StrokesOf(std::span<const GlyphStrokes> font, char character);

/// Clears `cell`, then follows the strokes from `at`.
void DrawGlyph(Machine& m, std::string_view strokes, Point at, Rect cell, GlyphStyle style);

/// Draws a digit or one of + - x : in a cell of 15 by 7 units. Any other character only clears the cell.
void CHIFFRES(Machine& m, char character, Point at, GlyphStyle style);

}  // namespace preau
