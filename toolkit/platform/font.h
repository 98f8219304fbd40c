#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace preau {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kTallGlyph = 16;
inline constexpr int kShortGlyph = 8;

// One byte a row, leftmost pixel in the top bit. The build makes both from the system's console fonts.
extern const std::array<std::uint8_t, 256UL * kTallGlyph> kTallFont;
extern const std::array<std::uint8_t, 256UL * kShortGlyph> kShortFont;

inline std::span<const std::uint8_t> Glyph(char character, int height) {
  const std::uint8_t* const font = height == kTallGlyph ? kTallFont.data() : kShortFont.data();
  const auto rows = static_cast<std::size_t>(height);
  return {font + static_cast<unsigned char>(character) * rows, rows};
}

constexpr bool IsLit(std::uint8_t glyph_row, int x) { return (glyph_row & (0x80 >> x)) != 0; }

}  // namespace preau
