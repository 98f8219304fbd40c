// Places and colours, as values.
#pragma once

#include <concepts>
#include <cstdint>

namespace preau {

/// A text position, from row 1, column 1.
struct Cell {
  int row = 1;
  int col = 1;

  constexpr Cell() = default;
  /// Colours are not integral: a pair of them in braces can only be an `Ink`.
  constexpr Cell(std::integral auto at_row, std::integral auto at_col) : row(at_row), col(at_col) {}

  [[nodiscard]] constexpr Cell Down(int rows) const { return {row + rows, col}; }
  [[nodiscard]] constexpr Cell Right(int cols) const { return {row, col + cols}; }
  bool operator==(const Cell&) const = default;
};

struct Cols {
  int left;
  int right;
};

struct Rows {
  int top;
  int bottom;
};

/// A rectangle of text, edges included: `{Cols{1, 80}, Rows{2, 14}}`.
struct Area {
  Cols cols;
  Rows rows;
};

/// The size of the usual text screen.
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

constexpr Area FullRows(int top, int bottom) { return {Cols{1, kScreenColumns}, Rows{top, bottom}}; }

/// A pixel, from (0, 0) at the top left.
struct Point {
  int x = 0;
  int y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  bool operator==(const Point&) const = default;
};

/// The top left pixel of a character of the 640 x 480 screen.
constexpr Point PixelOf(Cell cell) { return {8 * (cell.col - 1), 16 * (cell.row - 1)}; }

/// A rectangle of pixels by two opposite corners, both included.
struct Rect {
  Point from;
  Point to;
};

enum Colour : std::uint8_t {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};
inline constexpr int kColourCount = 16;

/// The colour that a file or a formula gives by its number.
constexpr Colour ColourOf(int number) { return static_cast<Colour>(number & (kColourCount - 1)); }

/// How text is printed. A text screen has only the eight dark backgrounds, so a light one shows as its
/// dark twin; on a graphics screen the background is always colour 0 and nothing blinks.
struct Ink {
  Colour fg = kGrey;
  Colour bg = kBlack;
  bool blinking = false;
  bool underlined = false;

  [[nodiscard]] constexpr Ink Reversed() const { return {bg, fg}; }
  /// The background on itself: what is printed does not show.
  [[nodiscard]] constexpr Ink Hidden() const { return {bg, bg}; }
  bool operator==(const Ink&) const = default;
};

constexpr Ink Blinking(Colour fg, Colour bg = kBlack) { return {fg, bg, true}; }

}  // namespace preau
