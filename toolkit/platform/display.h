// What is on the screen: written by `Screen` and `Canvas`, read by the host.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform/geometry.h"

namespace preau {

enum class Mode {
  Text80,
  Text40,
  Graphics480,  ///< 640 x 480 pixels, 30 rows of 80 characters.
  Graphics200,  ///< 640 x 200 pixels, 25 rows of 80 characters.
};

inline constexpr int kPixelWidth = 640;

/// Two colours past the programs' sixteen, which no program can change: what the platform lays over a screen
/// looks the same whatever the program has done to its palette.
inline constexpr auto kPlatformWhite = static_cast<Colour>(kColourCount);
inline constexpr auto kPlatformRed = static_cast<Colour>(kColourCount + 1);

/// 0xRRGGBB for each colour.
using Palette = std::array<std::uint32_t, kColourCount + 2>;
inline constexpr Palette kStandardPalette = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                             0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                             0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF, 0xFFFFFF, 0xAA0000};

struct TextCell {
  char character = ' ';
  Ink ink;
};

/// Where drawing goes on from.
struct Pen {
  Point at;
  Colour colour = kWhite;
  int scale = 4;  ///< A turtle unit, in quarters of a pixel.
};

struct Display {
  explicit Display(Mode new_mode = Mode::Text80);

  [[nodiscard]] bool IsGraphics() const { return mode == Mode::Graphics480 || mode == Mode::Graphics200; }
  [[nodiscard]] int Columns() const { return mode == Mode::Text40 ? 40 : 80; }
  [[nodiscard]] int RowCount() const { return mode == Mode::Graphics480 ? 30 : 25; }
  [[nodiscard]] int CellHeight() const { return mode == Mode::Graphics200 ? 8 : 16; }
  [[nodiscard]] int PixelHeight() const { return RowCount() * CellHeight(); }

  TextCell& At(Cell cell) { return cells[(cell.row - 1) * Columns() + cell.col - 1]; }
  [[nodiscard]] const TextCell& At(Cell cell) const { return cells[(cell.row - 1) * Columns() + cell.col - 1]; }
  Colour& Pixel(Point point) { return pixels[point.y * kPixelWidth + point.x]; }
  [[nodiscard]] Colour Pixel(Point point) const { return pixels[point.y * kPixelWidth + point.x]; }

  /// The rows as a person sees them: text in its background's colour, or painted over, is blank.
  [[nodiscard]] std::vector<std::string> VisibleRows() const;

  Mode mode;
  std::vector<TextCell> cells;
  std::vector<Colour> pixels;  ///< Empty on a text screen.
  Palette palette = kStandardPalette;
  Pen pen;
  std::optional<Cell> caret;  ///< Shown while text is being typed.
  int scrolls = 0;            ///< Rows lost at the top since the screen was last cleared.
};

}  // namespace preau
