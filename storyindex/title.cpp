/*
 * Draws a title page whose big letters are pen outlines, not text. DrawTitleScreen puts up the
 * page and the label, then steps along one baseline and hands each letter to DrawTitleLetter,
 * which strokes the outline and fills it. The frame around the letters comes last.
 */
#include "storyindex/title.h"

#include "toolkit/school/main_loop.h"
#include "toolkit/widgets/glyphs.h"
#include "toolkit/widgets/page.h"

namespace preau::storyindex {
namespace {

// Outlines, from the left end of the baseline. Each leaves the pen inside its letter, where the fill starts.
constexpr auto kTitleFont = std::to_array<GlyphStrokes>({
    {'V', "BR16 M-20,-110 R15 M+13,80 M+13,-80 R15 M-20,110 L16 BE8"},
    {'u', "BR12 H12 U58 R14 D50 F6 R8 E6 U50 R14 D70 L14 U6 G6 L16 BU6"},
    {'n', "U70 R14 D6 E6 R16 F12 D58 L14 U50 H6 L8 G6 D50 L14 BE6"},
    {'k', "U110 R14 D62 M+16,-22 R17 M-22,30 M+23,40 L16 M-16,-28 G2 D26 L14 BE6"},
    {'a', "BR10 H10 U22 E10 R24 U9 H5 L25 U14 R32 F12 D58 L38 BM+7,-13 H3 U10 E3 R17 D16 L17 BD6"},
    {'l', "BR22 H10 U100 R14 D92 F4 R8 D14 L16 BU6"},
    {'o', "BR12 H12 U46 E12 R24 F12 D46 G12 L24 BM+8,-14 H6 U30 E6 R8 F6 D30 G6 L8 BD6"},
    {'r', "BR4 U70 R14 D10 E10 R18 D14 L16 G12 D44 L14 BE6"},
    {'e', "BR12 H12 U46 E12 R24 F12 D29 L34 D9 F6 R24 D14 L32 BM+2,-42 U8 E6 R8 F6 D8 L20 BL6"},
    {'?', "BM+17,-28 U26 E17 U19 H6 L8 G6 D10 L14 U16 E14 R20 F14 D31 G17 D20 L14 BE6"},
});

void DrawTitleLetter(Machine& m, char letter, Point at, Colour colour) {
  constexpr Point kLetterSize{48, -110};
  constexpr int kDotRadius = 9;
  DrawGlyph(m, StrokesOf(kTitleFont, letter), at, {at, at + kLetterSize}, {.scale = 4, .colour = colour});
  // Must directly follow the outline: the pen still rests inside the letter, and the outline's
  // colour stops the fill.
  m.draw.Flood(m.draw.PenAt(), colour, colour);
  if (letter == '?') {
    // With a radius of 9, a centre 9 above the baseline rests the dot on it.
    const Point dot = at + Point{kLetterSize.x / 2, -kDotRadius};
    m.draw.Circle(dot, kDotRadius, colour);
    m.draw.Flood(dot, colour, colour);
  }
}

}  // namespace

void DrawTitleScreen(Machine& m, std::string_view label) {
  constexpr int kLetterStep = 55;
  ShowPage(m, {Cell{1, 1}, Ink{kLightRed}, "VUNK"});
  ShowLabel(m, label, {kLightGreen});
  // The eleventh character lands at 22 + 10 * 55 = 572 and its width of 48 ends at 620, inside the
  // frame's 639.
  Point at{22, 180};
  for (const char letter : std::string_view("Vunkalore ?")) {
    // The blank has no outline, but still takes its step.
    if (letter != ' ') DrawTitleLetter(m, letter, at, kLightRed);
    at.x += kLetterStep;
  }
  m.draw.Box({{0, 40}, {639, 210}}, kWhite);
}

}  // namespace preau::storyindex
