/*
 * Draws characters as turtle strokes held in a table. The strokes are relative to the pen and
 * carry no size or colour, which `DrawGlyph` puts in front of them, so that one table serves every
 * style.
 */
#include "toolkit/widgets/glyphs.h"

#include <algorithm>

namespace preau {
namespace {

constexpr auto kDigits = std::to_array<GlyphStrokes>({
    {'+', "BR8 BD2 D4 R1 U4 D2 R4 L9"},
    {'-', "BR4 BD4 R7"},
    {'0', "BR6 BD1 R3 BR1 BD1 D4 R1 U4 BD5 BL2 L3 BL1 BU1 U4 L1 D4"},
    {'1', " BR4 BD3 R1 BU1 BR1 R1 BU1 BR1 D6 R1 U6"},
    {'2', "BR6 BD3 bL1 bU1 l1 Br2 Bu1 R3 BR1 BD1 D2 R1 U2 BD3 BL2L1 BL1 BD1 L1 BL2 BD1 R7"},
    {'3', "BR4 BD2 R1 BU1 BR1 R3 BR1 BD1 R1 D1 L1 BL2 BD1 R1 BR1 BD1 R1 D1 L1 BD1 BL1 L3 BU1 BL1 L1"},
    {'4', "BR09 BD7 U6 R1 D6 U2 R3 L10 bu1 br1  R1 BU1 BR1 R1 BU1 BR1 R1"},
    {'5', "BR10 BD1 L6 D3 R1 U3 D3 R4 BR1 BD1 R1 D1 L1 BD1 BL1 L5"},
    {'6', "BR9 BD1 L3 BL2 BD1 D4 R1 U4 D2 R4 BR1 BD1 R1 D1 L1 BD1 BL1 L3"},
    {'7', "BR4 BD1 R7 D2 L1 U1 BD2 BL1 D1 L1 U1 BD2 BL1 L1 D1 R1"},
    {'8', "BR6 BD1 R3 BR1 BD1 R1 D1 L1 BD2 R1 D1 L1 BD1 BL1 L3 BL1 BU1L1 U1 R1 BU2 U1 L1 D1 BD1 BR2 R3"},
    {'9', "BR6 BD1 R3 BR1 BD1 d4 R1 U4 BD5 BL2 L3 BU3 R3 BL4 BU1U1 L1 D1"},
    {':', "BR6 BD3 R2 BD3 L2"},
    {'x', "BR4 BD2 R1 BD1 BR1 R1 BR1 BD1 R1 BU1 BR1 R1 BR1 BU1 R1BD4 L1 BL1 BU1 L1 BL3 L1 BL1 BD1 L1"},
});

}  // namespace

std::string_view StrokesOf(std::span<const GlyphStrokes> font, char character) {
  const auto glyph = std::ranges::find(font, character, &GlyphStrokes::character);
  // A character that is not found gives no strokes, which lets `DrawGlyph` still clear the cell.
  return glyph == font.end() ? "" : glyph->strokes;
}

void DrawGlyph(Machine& m, std::string_view strokes, Point at, Rect cell, GlyphStyle style) {
  // The box must be filled first, or it would cover the strokes.
  m.draw.FillBox(cell, style.background);
  m.draw.MovePen(at);
  m.draw.Turtle("s" + std::to_string(style.scale) + "c" + std::to_string(style.colour) + " " +
                std::string(strokes));
}

void CHIFFRES(Machine& m, char character, Point at, GlyphStyle style) {
  // At scale 8 the corner lies 15 * 8 / 4 + 1 = 31 to the right and 15 down. Dividing by 4.0 keeps
  // the fractions of other scales until `Nearest`.
  const Point corner{Nearest(at.x + 15 * style.scale / 4.0 + 1), Nearest(at.y + 7 * style.scale / 4.0 + 1)};
  DrawGlyph(m, StrokesOf(kDigits, character), at, {at, corner}, style);
}

}  // namespace preau
