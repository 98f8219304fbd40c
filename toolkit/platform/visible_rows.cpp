/*
 * Reads back the text that a person could see on the display, one string per row, with a blank for
 * each character that does not show. In text mode the colours decide; in graphics the pixels are
 * also checked, since drawing may have covered a letter.
 */
#include "toolkit/platform/display.h"

#include "toolkit/platform/font.h"

namespace preau {
namespace {

// A frame's line may cross the edge of a letter without hiding it, hence the margins.
bool GlyphShows(const Display& display, Cell cell) {
  const TextCell& text = display.At(cell);
  const int height = display.CellHeight();
  const auto glyph = Glyph(text.character, height);
  int lit = 0;
  int intact = 0;
  int smeared = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      const Colour pixel = display.Pixel({(cell.col - 1) * kGlyphWidth + x, (cell.row - 1) * height + y});
      // Colours are compared through the palette, so two numbers set to the same shade count as
      // one.
      const bool inked = display.palette[pixel] == display.palette[text.ink.fg];
      if (IsLit(glyph[y], x)) ++lit;
      if (inked) ++(IsLit(glyph[y], x) ? intact : smeared);
    }
  }
  // More than half of the letter's own pixels must remain, and at most half of its background may
  // have taken the ink: of 20 lit pixels, 11 are enough and 10 are not.
  return 2 * intact > lit && 2 * smeared <= height * kGlyphWidth - lit;
}

bool Shows(const Display& display, Cell cell) {
  const TextCell& text = display.At(cell);
  if (text.character == ' ' || display.palette[text.ink.fg] == display.palette[text.ink.bg]) return false;
  return !display.IsGraphics() || GlyphShows(display, cell);
}

}  // namespace

std::vector<std::string> Display::VisibleRows() const {
  std::vector<std::string> rows(RowCount(), std::string(Columns(), ' '));
  for (int row = 1; row <= RowCount(); ++row) {
    for (int col = 1; col <= Columns(); ++col) {
      if (Shows(*this, {row, col})) rows[row - 1][col - 1] = At({row, col}).character;
    }
  }
  return rows;
}

}  // namespace preau
