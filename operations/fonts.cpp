/*
 * Draws text in two stroke fonts, one for digits and signs and a wider one for capitals. MESSAGEC
 * and MESSAGEL walk along the text and move the drawing point from cell to cell, while CHIFFR12
 * and LETTRE12 look up the strokes of one character and hand them to DrawGlyph with the rectangle
 * it takes up. The strokes are pen commands in the manner of the BASIC DRAW statement. Large
 * digits are then filled with colour from a pixel found relative to where the pen stopped, so the
 * last stroke of a digit matters as much as its shape.
 */
#include "operations/fonts.h"

#include <array>
#include <string>

#include "toolkit/widgets/glyphs.h"

namespace preau::operations {
namespace {

// These sizes are in stroke units and get multiplied by the size of the lettering: a digit at size
// 3 takes 39 pixels.
constexpr int kDigitWidth = 13;
constexpr int kDigitHeight = 14;
constexpr int kCommaWidth = 3;
constexpr int kLetterWidth = 20;
constexpr int kLetterHeight = 10;
// Bars such as the minus are one unit thick, so at size 1 no pixel lies between their two edges
// and there would be nothing to fill.
constexpr int kSmallestFilled = 3;

// Strokes begin with blind moves, those with a b, that bring the pen from the corner of the cell
// to the outline. Whoever changes where the pen ends must change InsideOf to match. The point has
// the same strokes as the comma, so both look alike on the screen.
constexpr auto kDigits = std::to_array<GlyphStrokes>({
    {'+', "br7bd6 r1 d3 r3 d1 l3 d3 l1 u3  l3 u1 r3 u3"},
    {',', "br3bd10d1 G4 u1 E2 U2 R2"},
    {'.', "br3bd10d1 G4 u1 E2 U2 R2"},
    {'-', "br4bd9 r7 d1 l7 u1"},
    {'0',
     "br5bd2r4f1d1f1d6g1d1g1l4h1u1h1u6e1u1e1"
     "bd1r4d1f1d6g1d1l4u1h1u6e1u1"},
    {'1', "br8bd2d12l1u11g4u1e4r1"},
    {'2', "br9bd2l3g2d1r1u1e1r3f1d3g6d1r7u1l6e6u3h2"},
    {'3',
     "br9bd2l3g2d1r1u1e1r3f1d2g1l2d1r2f1d3g1l3"
     "h1u1l1d1f2r3e2u3h1u1e1u2h2"},
    {'4', "br10bd2d9r1d1l1d2l1u2l5u2e2u1e2u1e2bd3bl1d6l4u1e2u1e2"},
    {'5', "br4bd2r6d1l5d3r4f2d5g1l4h2u1r1d1f1r4u5h1l5u5"},
    {'6',
     "br6bd2r4f1d1l1h1l2g2d2r1e1r2f2d4g2l3h1u1h1u6e1u1e1"
     "bl1bd7e2r2f1d4g1l2h2u2"},
    {'7', "br4bd2r7d2g1d2g1d3g1d2l1u2e1u3e1u2e1u1l6u1"},
    {'8',
     "br6bd2r3f2d2g1d1f1d3g2l3h2u3e1u1h1u2e2"
     "bd1r3f1d2g1l3h1u2e1bd5r3f1d3g1l3h1u3e1"},
    {'9',
     "br6bd2r3f2d8g2l4h1u1r1f1r2e2u2l1g1l2"
     "h2u4e2bl1bd2e1r3f1d3g2l2h1u4"},
    {':', "br7bd7 r1 d1 l1 u1 r1 bl1bd4 r1 d1 l1 u1 r1"},
    {'=', "br4bd8 r7 d1 l7 u1 bd4 r7 d1 l7 u1"},
    {'x', "br4bd6 f2 r1 e2 d1 g2 d1 f2 d1 h2 l1 g2 u1 e2 u1 h2 u1"},
});

// These stay in outline, so it does not matter where the pen ends. Some signs differ from what
// their character suggests: '0' is a small flat box low in the cell, 3 units by 1. The little
// house sets colour 0 itself and so ignores the colour of the lettering.
constexpr auto kLetters = std::to_array<GlyphStrokes>({
    {'!', "br9 bd1 d4 r1 u4 r1 d4 r1 u4 bd7 l3 d1 r3"},
    {',', "br13 bd6 d1 l3 u1 r2 d2 l3 d1 l1 r2"},
    {'-', "br6 bd5 r11"},
    {'0', "br10 bd7 d1 r3 u1 l3"},
    {':', "bd3 br10 r3 d1 l3 bd3 r3 d1 l3"},
    {'<', "bd5br10 e5g5f5"},
    {'?',
     "bd9 br10 r3 u1 l3 bu2 r3 u1 l3 br4 bu1 ru2 r1 d2 bu3 bl2"
     "l5 bl1 bd1 d1 l1 u1"},
    {'A', "br10bd1 r1f1r1f1r1f1r1 d5l1u5 d3l11 u3d5l1 u5r1e1r1e1r1e1"},
    {'B', "br4bd1 d8r1u8l1 r10f2d2l11r10u3 d3r1f1  d3l13r12u4"},
    {'C', "br16bd1 l10g1l1d6r1u6   d6f1r10"},
    {'D', "br4bd1 d8r1u8l1 r10f2d4g2l10 r10e1u6"},
    {'E', "br4bd1 d8r1u8l1 r11l10d4r5 l5d4r10"},
    {'F', "br4bd1 d8r1u8l1 r11l10d4r5"},
    {'G', "br16bd1 l10g1l1d6r1u6 d6f1r10 u3l3r2d3"},
    {'H', "br4 bd1 d8r1u8l1 r1d4 r11 u4 r1 d8 l1 u4"},
    {'I', "br7 bd1 r7 l4 d8 l3 r7 l3 u8"},
    {'J', "br14bd1 d6g2l4h2 r1f2r2e2 u6r1"},
    {'K',
     "br4bd1 d8r1u8l1 r1d3r2e1r1e1r1e1 d1g1l1g1l1g1"
     "f1r1f1r1f1r1 d1l1h1l1h1l1h1l2"},
    {'L', "bd9br4 u8r1d8l1 r12"},
    {'M', "br4bd1 d8r1u8l1 r1f1r1f1r1f1r1 e1r1e1r1e1r1 d8l1u8"},
    {'N', "br4bd1 d8r1u8l1 r1d1f1r1f1r1f1r1f1r1f1r1f1 d1r1u8l1d7"},
    {'O', "br4bd2 d6r1u6l1 r1e1r9f1 r1d6l1u6 d6g1l9h1"},
    {'P', "br4bd1 d8r1u8l1 r10f1d3r1u3l1 d4g1l9"},
    {'Q', "br4bd2 d6r1u6l1 r1e1r9f1 r1d6l1u6 d6g1l9h1 f1r6h2r1f3l1h1"},
    {'R', "br4bd1 d8r1u8l1 r10f1d3r1u3l1 d4g1l9 r8f2r1h2"},
    {'S', "br15bd1 l9g1d2l1u2r1 d2f1r8 f1d2r1u2l1 d2g1l9"},
    {'T', "br4 bd1 r13l6d8l1u8r1"},
    {'U', "br4bd1 d7r1u7l1 r1d7f1r9 e1r1u7l1d7"},
    {'V',
     "br5bd1 f1d1f1d1f1d1f2 e2u1e1u1e1u1e1 l1g1d1g1d1g1d1g1"
     "h1u1h1u1h1u1h1l1"},
    {'W',
     "br4bd1 d2f1d1f2d1f1 r1 e1u1e2u1e1u2 l1d2g1d1g2d1 l1 u1h2u1h1u2l1"
     "br4 d2f1d1f2d1f1 r1 e1u1e2u1e1u2 l1d2g1d1g2d1 l1 u1h2u1h1u2l1"},
    {'X',
     "br4bd2 d1f1r1f1r1f1r1f1r1f1r1f1r1u1 h1l1h1l1h1l1h1l1h1l1h1l1"
     "br12 d1g1l1g1l1g1l1g1l1g1l1g1l1 u1e1r1e1r1e1r1e1r1e1r1e1r1"},
    {'Y', "br5bd1 d1f1r1f1r1f1 d4r1u4 e1r1e1r1e1u1 g1l1g1l1g1 l1h1l1h1l1h1"},
    {'Z',
     "br4bd1 r13 l1d1g1l1g1l1g1l1g1l1g1l1g1l1 d1r13"
     "l11u1r1e1r1e1r1e1r1e1r1e2u1"},
    // Three shapes: a little house, an empty frame, and (below, since it takes the colour) a filled block.
    {U'⌂'_cp,
     "c0 br3 bd9 u3 e2 r2  bu2 br2 r1 bd2 d5"
     "br8 l2h2u2 e2 f1 d1 g1 l2   br7 d3 u4 e1 r3 d5"},
    {U'▌'_cp, "r23 d9 l23 u9"},
});

// Not in the table above, because its strokes depend on the colour. LETTRE12 builds them.
constexpr char kFilledBlock = U'\u00a0'_cp;

// The DRAW scale counts in quarters of a pixel, hence the 4: size 3 gives 12, which is 3 pixels to
// a unit.
GlyphStyle StyleOf(Lettering lettering) { return {4 * lettering.size, lettering.colour, lettering.background}; }

/// From where a glyph's strokes end to a pixel inside its outline.
Point InsideOf(char character) {
  // The offsets are in pixels and do not grow with the size. The default suits strokes that end at
  // an upper left corner: those of '-' start at 4 across and 9 down, go round and come back there,
  // so one pixel right and down is inside.
  switch (character) {
    case '0': return {1, -1};
    case '1':
    case '2':
    case '3':
    case ',':
    case '.':
    case ':': return {-1, 1};
    case '6': return {-1, 2};
    case '8': return {0, -1};
    case '9': return {-1, 0};
    case 'x': return {3, 4};
    default: return {1, 1};
  }
}

void FillFrom(Machine& m, Point inside, Lettering lettering) {
  // Clears the starting pixel first, so that the flood does not begin on a pixel that already has
  // the colour at which it stops.
  m.draw.Plot(inside, lettering.background);
  // Fill and border share one colour, so the outline melts into the filled shape.
  m.draw.Flood(inside, lettering.colour, lettering.colour);
}

/// Draws one character of the digit font.
void CHIFFR12(Machine& m, char character, Point at, Lettering lettering) {
  const int size = lettering.size;
  const std::string_view strokes = StrokesOf(kDigits, character);
  // The background reaches a little beyond the cell: at size 3, from 1 pixel left to 40 right, and
  // 45 down.
  const Rect cell{at + Point{-1, 0}, at + Point{kDigitWidth * size + 1, kDigitHeight * size + 3}};
  DrawGlyph(m, strokes, at, cell, StyleOf(lettering));
  // A character without strokes, such as a blank, has just its background painted. It has no
  // outline to hold a flood, which would spread over the screen.
  if (size < kSmallestFilled || strokes.empty()) return;

  // The pen's position has to be read while it is still where DrawGlyph left it, since InsideOf
  // counts from there.
  const Point inside = m.draw.PenAt() + InsideOf(character);
  FillFrom(m, inside, lettering);
  // These two have an upper part as well.
  if (character == ':') FillFrom(m, inside + Point{-1, -4 * size}, lettering);
  // The pen stops on the lower bar, whose strokes start 4 units below those of the upper one, so
  // at size 3 the second fill starts 12 pixels higher.
  if (character == '=') FillFrom(m, inside + Point{0, -4 * size}, lettering);
}

/// Draws one character of the letter font.
void LETTRE12(Machine& m, char character, Point at, Lettering lettering) {
  const Rect cell{at, at + Point{kLetterWidth * lettering.size, kLetterHeight * lettering.size}};
  // The block is a frame of 23 units by 11. The blind move bf6 then goes inside it, and p fills up
  // to the border, both in the colour of the lettering.
  const std::string strokes =
      character == kFilledBlock
          ? "r23 d11 l23 u11 bf6 p" + std::to_string(lettering.colour) + "," + std::to_string(lettering.colour)
          : std::string(StrokesOf(kLetters, character));
  DrawGlyph(m, strokes, at, cell, StyleOf(lettering));
}

}  // namespace

void MESSAGEC(Machine& m, std::string_view text, Point at, Lettering lettering) {
  // The first cell is skipped here and the step comes after each character, because its width
  // depends on the character just drawn. At size 3 from x = 0, "2,5" puts the 2 at 39, the comma
  // at 78 and the 5 at 87.
  at.x += kDigitWidth * lettering.size;
  for (const char character : text) {
    CHIFFR12(m, character, at, lettering);
    // A comma still paints a full cell of background, and the next character then paints over most
    // of it.
    at.x += (character == ',' || character == '.' ? kCommaWidth : kDigitWidth) * lettering.size;
  }
}

void MESSAGEL(Machine& m, std::string_view text, Point at, Lettering lettering) {
  for (const char character : text) {
    // All letters have the same width, so stepping before drawing is enough to leave the first
    // cell blank: at size 2 they stand 40, 80 and 120 pixels from the start.
    at.x += kLetterWidth * lettering.size;
    LETTRE12(m, character, at, lettering);
  }
}

}  // namespace preau::operations
