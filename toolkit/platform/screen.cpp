/*
 * Writes characters into a display that it does not own, wrapping and scrolling as late as it can.
 * The cursor may rest one past the last column or row, and Put calls MakeRoom to bring it back
 * before it stores a character. In graphics modes the character goes into the cells and is painted
 * as pixels too, so both are scrolled together.
 */
#include "toolkit/platform/screen.h"

#include <algorithm>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/font.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

template <typename T>
void ShiftOut(std::vector<T>& values, int count, T filler) {
  std::fill(std::copy(values.begin() + count, values.end(), values.begin()), values.end(), filler);
}

}  // namespace

void Screen::SetMode(Mode mode) {
  display_ = Display(mode);
  cursor_ = {};
  ink_ = {display_.IsGraphics() ? kWhite : kGrey};
}

void Screen::SetWidth(int columns) {
  const Mode mode = columns == 40 ? Mode::Text40 : Mode::Text80;
  if (mode != display_.mode) SetMode(mode);
}

void Screen::Clear() {
  const Ink ink = ShownInk();
  // Only the two colours are kept, so that the blanks neither blink nor are underlined.
  std::ranges::fill(display_.cells, TextCell{' ', {ink.fg, ink.bg}});
  std::ranges::fill(display_.pixels, kBlack);
  display_.scrolls = 0;
  cursor_ = {};
}

void Screen::Clear(Ink ink) {
  SetInk(ink);
  Clear();
}

void Screen::MoveTo(Cell cell) {
  Require(cell);
  cursor_ = cell;
}

Cell Screen::Cursor() const {
  // Resolves a pending wrap without performing it. On 80 columns and 25 rows, a cursor at row 25,
  // column 81 becomes row 26, then 25, where the next character lands after scrolling.
  const Cell next = cursor_.col > Width() ? Cell{cursor_.row + 1, 1} : cursor_;
  return {std::min(next.row, Height()), next.col};
}

void Screen::Print(Cell at, std::string_view text) {
  MoveTo(at);
  Print(text);
}

void Screen::Print(Cell at, Ink ink, std::string_view text) {
  MoveTo(at);
  Print(ink, text);
}

void Screen::PrintLine(Cell at, Ink ink, std::string_view text) {
  MoveTo(at);
  PrintLine(ink, text);
}

char Screen::CharacterAt(Cell cell) const {
  Require(cell);
  return display_.At(cell).character;
}

void Screen::ShowCaret(bool shown) {
  display_.caret.reset();
  if (shown) display_.caret = Cell{std::min(cursor_.row, Height()), std::min(cursor_.col, Width())};
}

void Screen::Put(char character) {
  if (character == kCursorLeft) {
    // Nothing is erased. A cursor waiting past the last column steps back onto the last character,
    // and at the top left corner it stays put.
    if (cursor_.col > 1) {
      --cursor_.col;
    } else if (cursor_.row > 1) {
      cursor_ = {cursor_.row - 1, Width()};
    }
    return;
  }
  MakeRoom();
  display_.At(cursor_) = {character, ShownInk()};
  if (display_.IsGraphics()) PaintGlyph(character);
  ++cursor_.col;
}

void Screen::EndLine() {
  if (cursor_.row > Height()) Scroll();
  cursor_ = {cursor_.row + 1, 1};
}

void Screen::Require(Cell cell) const {
  if (cell.row < 1 || cell.row > Height() || cell.col < 1 || cell.col > Width()) {
    throw RunFailure("écran"_cp, "pas de ligne" + Number(cell.row) + "colonne" + SignedNumber(cell.col));
  }
}

void Screen::MakeRoom() {
  // The column comes first: wrapping on the last row puts the cursor one row too low, which the
  // second test then cures by scrolling.
  if (cursor_.col > Width()) EndLine();
  if (cursor_.row > Height()) Scroll();
}

void Screen::Scroll() {
  ShiftOut(display_.cells, Width(), TextCell{' ', ShownInk()});
  if (display_.IsGraphics()) ShiftOut(display_.pixels, kPixelWidth * display_.CellHeight(), kBlack);
  ++display_.scrolls;
  --cursor_.row;
}

void Screen::PaintGlyph(char character) {
  const int height = display_.CellHeight();
  Point corner{(cursor_.col - 1) * kGlyphWidth, (cursor_.row - 1) * height};
  for (const std::uint8_t bits : Glyph(character, height)) {
    Colour* const row = &display_.Pixel(corner);
    for (int x = 0; x < kGlyphWidth; ++x) row[x] = IsLit(bits, x) ? ink_.fg : kBlack;
    ++corner.y;
  }
}

Ink Screen::ShownInk() const {
  if (display_.IsGraphics()) return {ink_.fg, kBlack};
  Ink ink = ink_;
  // A text background of kDarkGrey + 1 is shown as colour 1; ink_ itself keeps the colour that was
  // set.
  ink.bg = ColourOf(ink.bg % kDarkGrey);
  return ink;
}

}  // namespace preau
