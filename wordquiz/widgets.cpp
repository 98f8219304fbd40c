/*
 * Draws menus, prompts, answers and texts by fitting toolkit routines to this screen's layout.
 * `AskMenu` and `InsistOnMenu` loop over `MDEROULG`, which redraws its whole box at each call.
 * `PrintRaised` works through `PrintWrapped`, and both break lines with `LinesFrom`.
 */
#include "wordquiz/widgets.h"

#include <algorithm>
#include <array>
#include <utility>

#include "toolkit/platform/font.h"

namespace preau::wordquiz {
namespace {

constexpr MenuKeys kMenuKeys{.letters = Letters::End, .polling = {.dropped_on_entry = 1}};
constexpr int kKeyRowWidth = 68;

// The outlines of the letters, left open: a slanting line closes each N.
constexpr std::array<std::string_view, 4> kNoStrokes = {
    "s4 c14 d65 r160 u65 l8 d45",
    "l8 d60 l28 e8 u44 h8 l24 g8 d44 f8 l28 u60 l8 d45",
    "l8 bd15 br8 d45 r24",
    "br60 e8 r10 f8 d30  g8 l10 h8 u30 br60 d45 r24",
};

std::vector<std::string> LinesFrom(Machine& m, Cell at, std::string_view text, int width) {
  // Columns count from 1, so on a screen 80 wide a text at column 71 gets at most 10 characters a
  // line.
  return Wrap(text, std::min(width, m.screen.Width() - at.col + 1));
}

}  // namespace

Choice MDEROULG(Machine& m, const GraphicsMenu& menu, int selected) {
  // The first item sets the width of the box and of the highlight, so the menu must hold at least
  // one item.
  const int width = Length(menu.items.front());
  const Point corner = CornerAfter(menu.origin);
  const Point far_corner = CornerAfter(menu.origin.Down(Count(menu.items)).Right(width));
  m.draw.FillBox({corner + Point{-17, -16}, far_corner + Point{0, 14}}, menu.frame);
  for (int item = 0; item < Count(menu.items); ++item) {
    m.screen.Print(menu.origin.Down(item + 1), {menu.text}, menu.items[item]);
  }
  return RunMenu(m, kMenuKeys, menu.items, selected, [&](int item, bool highlighted) {
    // `corner` lies one glyph to the right of the items' left edge, hence the step back. Redrawing
    // the same outline in black removes the yellow one.
    const Point edge = corner + Point{-kGlyphWidth - 1, kTallGlyph * item - 1};
    m.draw.Box({edge, edge + Point{kGlyphWidth * width + 1, kTallGlyph + 1}}, highlighted ? kYellow : kBlack);
    m.screen.Print(menu.origin.Down(item + 1), {highlighted ? kYellow : menu.text}, menu.items[item]);
  });
}

Choice AskMenu(Machine& m, const GraphicsMenu& menu) {
  return UntilEnterOrEscape(0, [&](int item) { return MDEROULG(m, menu, item); });
}

int InsistOnMenu(Machine& m, const GraphicsMenu& menu, int selected) {
  return UntilEnter(selected, [&](int item) { return MDEROULG(m, menu, item); });
}

void EraseKeyRow(Machine& m) { m.screen.Print({kKeyRow, 1}, Blanks(kKeyRowWidth)); }

void CONTINUE(Machine& m, Colour colour) {
  // Keys pressed earlier are dropped first, or one of them could answer the prompt at once.
  m.keyboard.Drop();
  EraseKeyRow(m);
  AwaitPrompt(m, {{kKeyRow, 1}, {colour}, "Pour continuer, appuie sur une touche.", kKeyRowWidth});
}

Answer PRISEREP(Machine& m, Entry entry, std::string started) {
  const EditorRules rules{.longest = kLongestAnswer,
                          .capitals = entry != Entry::Digits,
                          .accepted = entry == Entry::Digits ? "0123456789" : "",
                          .escape_ends = false,
                          .single_key = entry == Entry::SingleKey};
  return EditAnswer(m, rules, std::move(started));
}

void NON(Machine& m, Point at) {
  // The copy has to come before the erasing, as it is what brings the display back.
  const Display before = m.screen.Copy();
  Erase(m, {at, at + Point{160, 65}});
  m.draw.MovePen(at);
  for (const std::string_view strokes : kNoStrokes) {
    m.draw.Turtle(strokes);
    // The moves are relative, so the strings only work in this order. The first ends 152 right of
    // `at` and 45 below it; its line then climbs to 128 right, level with `at`.
    m.draw.Line(m.draw.PenAt(), m.draw.PenAt() + Point{-24, -45}, kYellow);
  }
  m.draw.Turtle("bl2 p4,14");
  DELAI(m, 0.25s);
  m.screen.Restore(before);
}

void PrintWrapped(Machine& m, Cell at, Ink ink, std::string_view text, int width) {
  for (const std::string& line : LinesFrom(m, at, text, width)) {
    // Lines that would reach the key row are left out: of four lines from row 28, only those on
    // rows 28 and 29 appear.
    if (at.row < kKeyRow) m.screen.Print(at, ink, line);
    at = at.Down(1);
  }
}

void PrintRaised(Machine& m, Cell at, Ink ink, std::string_view text, int width) {
  // Two lines asked for at row 10 take rows 9 and 10, and three take rows 9 to 11.
  PrintWrapped(m, Count(LinesFrom(m, at, text, width)) > 1 ? at.Down(-1) : at, ink, text, width);
}

}  // namespace preau::wordquiz
