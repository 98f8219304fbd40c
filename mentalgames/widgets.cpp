/*
 * Puts a text menu in a titled frame and runs it until a choice is made, and draws small digits
 * from a table of strokes.
 */
#include "mentalgames/widgets.h"

namespace preau::mentalgames {
namespace {

constexpr auto kSmallDigits = std::to_array<GlyphStrokes>({
    {'0', "BR2 BD1 R3 BR1 BD1 D4 BD1 BL1 L3 BL1 BU1 U4"},
    {'1', " BR2 BD3 D0 BR1 bu1 U0 BU1 br1 R0 D6 R2 L4"},
    {'2', "BR1 BD2 D0 Br1 bu1 r2  br1 bd1 d1 bd1 bl1 l0 bd1 bl1 l1 bl1 bd1 d1 r4 u1"},
    {'3', "BR1 BD2 D0 Br1 bu1 r2  br1 bd1 d1 bd1 bl1 l1 br2 bd1 d1 bd1 bl1 l2 bl1 bu1 u0"},
    {'4', "BD7 BR3 r3 l1 U6 BL1 bD1 d0 BL1 bD1 l0 BL1 bd1 l0 bl1 bd1 R5"},
    {'5', "BR5 Bd1 L4 D2 R3 BR1 bd1 D2 BD1 bl1 l2 bl1 bu1 u0"},
    {'6', "BR4 BD1 L1 BD1 bl1 l0 bl1 bd1 d3 bd1 br1 r2 br1 bu1 u1 bu1 bl1 l3"},
    {'7', "BD7 BR2 U2 BR1 bu1 u0 br1 bu1 u2 l4 d1"},
    {'8', "BR2 BD1 R2 BR1 bd1 d1 bl1 bd1 l2 bl1 bu1 u1 bd3 d1 bd1 br1 r2 br1 bu1 u1"},
    {'9', "BD7 BR2 R1 BR1 bu1 u0 br1 bu1 u3 bu1 bl1 l2 bl1 bd1 d1 bd1 br1 r3"},
    {':', "BR6 BD3 R2 BD3 L2"},
    {'x', "BR4 BD2 R1 BD1 BR1 R1 BR1 BD1 R1 BU1 BR1 R1 BR1 BU1 R1 BD4 L1 BL1 BU1 L1 BL3 L1 BL1 BD1 L1"},
});

}  // namespace

// The menu is taken by value, so the change to its polling leaves the caller's own untouched. It
// needs at least one item.
Choice MenuSelect(Machine& m, std::string_view title, TextMenu menu, int selected) {
  menu.keys.polling.dropped_on_entry = 1;
  // Centres the title over the first item, which stands for the width of them all: 27 columns and
  // a title of 12 give (27 - 12) / 2 = 7.
  DrawTitledFrame(m, menu, title, (Length(menu.items.front()) - Length(title)) / 2);
  return UntilEnterOrEscape(selected, [&](int item) { return RunTextMenu(m, menu, item); });
}

void DrawDigitGlyph(Machine& m, char character, Point at, GlyphStyle style) {
  // Dividing by 4.0 keeps the fraction for the rounding: scale 5 gives 9.75 and so 10, where whole
  // numbers would give 9.
  const int side = Nearest(7 * style.scale / 4.0 + 1);
  DrawGlyph(m, StrokesOf(kSmallDigits, character), at, {at + Point{-1, 0}, at + Point{side, side}}, style);
}

}  // namespace preau::mentalgames
