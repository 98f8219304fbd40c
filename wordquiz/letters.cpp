/*
 * Draws capitals and a few signs from strokes in the DRAW language of BASIC, each in a cell of 23
 * by 10 units. StrokesFor finds the strokes of a character in kCapitals or, for the solid block,
 * builds them for the colour. LETTRES turns the units into pixels, clears the cell and draws in
 * it. LetterRow::Draw repeats this along a string, one cell for each character. As the cell is
 * cleared each time, a letter can be drawn straight over the frame of kHidden.
 */
#include "wordquiz/letters.h"

#include <array>

#include "toolkit/widgets/glyphs.h"

namespace preau::wordquiz {
namespace {

// clang-format off
constexpr auto kCapitals = std::to_array<GlyphStrokes>({
    {'!', "br9 bd1 d4 r1 u4 r1 d4 r1 u4 bd7 l3 d1 r3"},
    {',', "br13 bd6 d1 l3 u1 r2 d2 l3 d1 l1 r2"},
    {'-', "br6 bd5 r11"},
    {'0', "br10 bd7 d1 r3 u1 l3"},
    {':', "bd3 br10 r3 d1 l3 bd3 r3 d1 l3"},
    {'<', "bd5br10 e5g5f5"},
    {'?', "bd9 br10 r3 u1 l3 bu2 r3 u1 l3 br4 bu1 ru2 r1 d2 bu3 bl2"
          "l5 bl1 bd1 d1 l1 u1"},
    {'A', "br10 bd1 r6 d1 r2 d7"
          "br1 u6 d3 l15 u3 d6 r1 u7 r2 u1 r2 "},
    {'B', "br4 bd1 d8 r1 u8 r9 d4 r1 u3 d3 l10 r11 d3 r1 u3"
          "bd4 bl1 l11 "},
    {'C', "br5 bd1 r10"
          "bl12 bd1 d6  r1 u6"
          "bd7 br1 r10"},
    {'D', "br4 bd1 d8 r1 u8 r9   bd1 r2   bd1 d4 r1 u4"
          "bd5 bl1 l2   bd1  l8"},
    {'E', "br4 bd1 d8 r1 u8 r11   bd4 bl5 l6 d4 r11"},
    {'F', "br4 bd1 d8 r1 u8 r11   bd4 bl5 l6 "},
    {'G', "br5 bd1 r10"
          "bl12 bd1 d6  r1 u6"
          "bd7 br1 r9 br1 u2  l4 r3 d2"},
    {'H', "br4 bd1 d8 r1 u8 d4 r11 u4 r1 d8 l1 u4"},
    {'I', "br8 bd1 r7 l4 d8 l3 r7 l3 u8"},
    {'J', " bd7 br4 r1 bd1 r2 bd1 r5  bu1  r2  bu1 u6 r1 d6"},
    {'K', "br4 bd1 d8 r1 u8 d4 r3 bu1 r2 bu1 r2 bu1 r2 bu1 r2"
          "bd8 bl1 l2 bu1 l2 bu1 l2 bu1 l2"},
    {'L', "bd9 br4 u8 r1 d8 r11"},
    {'M', "br4 bd1 d8 r1 u8 r1 bd1 r2  bd1 r2 bd1 r4 bu1 r2 bu1 r2"
          "bu1 r1 d8 r1 u8 l1"},
    {'N', "br4 bd1 d8 r1 u8 d1 r2   bd1 r2  bd1 r2 bd1  r2"
          "bd1 r2   bd1 r2 bd1  r2  u7 r1 d8 l1"},
    {'O', " br5 bd1 r11  bd1 br1 d6 r1 u6   bd7 bl2 l11 "
          "bu1 bl1 u6 l1 d6"},
    {'P', "br5 bd1 d8 r1 u8 r11 bd1 d2 r1 u2  bd3 bl1 l11"},
    {'Q', " br7 bd1 r9  bd1 br1 d5 r1 u5   bd7 bl3 l2 bu2 l2"
          "br5 bd1 l9  bu1 bl1 u5 l1 d5"},
    {'R', "br5 bd1 d8 r1 u8 r11 bd1 d2 r1 u2  bd3 bl1 l11"
          "bd1 br8 r1 bd1 r1 bd1 r1 bd1 r1"},
    {'S', "br13 bd1 l8 bd1 d2 l1 u2  bd3 br1 r9  bd1 d2 r1 u2  bd3 bl1 l9"},
    {'T', "br4 bd1 r15 bl7 d8 l1 u7"},
    {'U', "br4 bd1 d7  r1 u7   bd8 br1 r10 bu1 br1 u7 r1 d7"},
    {'V', " br4 bd1 r2 br10 r2   bd1 l2 bl10 l2   bd1 br1 r2 br8 r2"
          " bd1 l2 bl8 l2   bd1 br1 r2 br6 r2 bd1 bl1 l2"
          " bl4 l2   bd1 br1 r2   br1 r3   bd1 bl1 l4 bd1 br1 r2"},
    {'W', "br4 bd1 d1 br1 bd1 d1 br1 bd1 d1 br1 bd1 d1 br1 d1"
          "BU8 D1 BR1 BD1 D1 BR1 BD1 D1 BL1 BD1 D1 BU7 BR3 D1 BL1 BD1"
          "D1 BD3 D1 BD1 R1 BR1 BU1 U1 BU1 BR1 U1 BU1 BR1 U1 BU1 BR1 U1"},
    {'X', "br4 bd1 r2  bd1 r2 bd1 r2 d1  bd1 r1 bd1 bl1 l1 bd1 l2 bd1 l2 bd1 l2"
          "br15 l2 bu1 l2   bu1 l2 u1  bu1 bl1  u1    bu1 br1 r1   bu1 r2 bu1 r2"},
    {'Y', "br5 bd1 r1 bd1 br1 r1 bd1 br1 r1 d1 br1 bd1    d4 r1 u4  "
          "bu1 br1 r1 u1 r1 br1 bu1 r1 bu1 br1 r1"},
    {'Z', " br4 bd1 r14 bd1 bl1 l2 bd1 l2 bd1 l2 bd1 l2 bd1 l2 bd1 l2"
          "bd1 l2 bd1 r14"},
    {kNoLetter, "c0 br3 bd9 u3 e2 r2  bu2 br2 r1 bd2 d5"
                "br8 l2h2u2 e2 f1 d1 g1 l2   br7 d3 u4 e1 r3 d5"},
    {kHidden, "r23 d9 l23 u9"},
});
// clang-format on

std::string StrokesFor(char character, Colour colour) {
  // The block alone is built at the call, because its fill has to name the colour, which a
  // constant table cannot know.
  if (character != kBlock) return std::string(StrokesOf(kCapitals, character));
  // For colour 14 this ends in "p14,14". The outline is drawn in the letter's colour, bf6 moves
  // the pen inside it without drawing, and the fill spreads until it meets that outline, so both
  // numbers must be the same colour.
  return "r23 d11 l23 u11 bf6 p" + std::to_string(colour) + "," + std::to_string(colour);
}

}  // namespace

void LETTRES(Machine& m, char character, Point at, LetterStyle style) {
  // At scale 2 from {288, 160}, the cell reaches {334, 180}.
  const Rect cell{at, at + Point{23 * style.scale, 10 * style.scale}};
  // In DRAW, a scale of 4 means one pixel per unit. Multiplying by style.scale keeps the strokes
  // in step with the cell above: a style of 2 gives 8, or two pixels per unit.
  DrawGlyph(m, StrokesFor(character, style.colour), at, cell, {4 * style.scale, style.colour, style.background});
}

void LetterRow::Draw(Machine& m, std::string_view text) const {
  for (int cell = 0; cell < Length(text); ++cell) Draw(m, cell, text[cell]);
}

}  // namespace preau::wordquiz
