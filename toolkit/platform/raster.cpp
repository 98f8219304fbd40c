/*
 * Draws a display as rows of palette indexes, finds the rows that differ between two such rasters,
 * and enlarges a band of them into a bitmap of 0xRRGGBB pixels. Rasterize fills a Raster,
 * ChangedBand compares two, and Stretch takes a band like the one it gives. Colours stay indexes
 * until Stretch looks them up in the palette, so blending works on real colours.
 */
#include "toolkit/platform/raster.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "toolkit/platform/font.h"

namespace preau {
namespace {

constexpr int kCaretHeight = 2;
constexpr int kUnderlineRow = 14;
constexpr std::uint32_t kWhole = 256;

Colour* RowOf(Raster& raster, int y) { return &raster.pixels[static_cast<std::size_t>(y) * kPixelWidth]; }
const Colour* RowOf(const Raster& raster, int y) {
  return &raster.pixels[static_cast<std::size_t>(y) * kPixelWidth];
}

// For each row of a glyph, eight bytes that are all ones where it is lit: a row is then one store.
constexpr auto kMasks = [] {
  std::array<std::array<std::uint8_t, kGlyphWidth>, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int x = 0; x < kGlyphWidth; ++x) masks[bits][x] = IsLit(static_cast<std::uint8_t>(bits), x) ? 0xFF : 0;
  }
  return masks;
}();

// Colour must be one byte wide, since eight of them go out in one store. Multiplying by kEachByte
// copies an index into each byte: 7 becomes 0x0707070707070707. The mask then keeps fg where the
// glyph is lit and bg elsewhere.
void PutGlyphRow(Colour* out, std::uint8_t bits, Ink ink) {
  constexpr std::uint64_t kEachByte = 0x0101010101010101;
  std::uint64_t mask = 0;
  std::memcpy(&mask, kMasks[bits].data(), sizeof mask);
  const std::uint64_t colours = (mask & ink.fg * kEachByte) | (~mask & ink.bg * kEachByte);
  std::memcpy(out, &colours, sizeof colours);
}

void RasterizeText(const Display& display, Blink blink, Raster& raster) {
  for (int row = 1; row <= display.RowCount(); ++row) {
    for (int col = 1; col <= display.Columns(); ++col) {
      const auto& [character, ink] = display.At({row, col});
      const auto glyph = Glyph(character, kTallGlyph);
      const Ink shown = ink.blinking && blink == Blink::Off ? ink.Hidden() : ink;
      const int x = (col - 1) * kGlyphWidth;
      for (int y = 0; y < kTallGlyph; ++y) {
        const std::uint8_t bits = ink.underlined && y == kUnderlineRow ? 0xFF : glyph[y];
        PutGlyphRow(RowOf(raster, (row - 1) * kTallGlyph + y) + x, bits, shown);
      }
    }
  }
  if (display.mode != Mode::Text40) return;
  // The 40 columns were drawn in the left half, and are doubled here in place. The loop must run
  // from the right: row[5] reads row[2] before it is overwritten, whereas from the left the first
  // pixel would spread over the whole row.
  for (int y = 0; y < raster.height; ++y) {
    Colour* const row = RowOf(raster, y);
    for (int x = kPixelWidth - 1; x > 0; --x) row[x] = row[x / 2];
  }
}

void DrawCaret(const Display& display, Cell caret, Raster& raster) {
  const int width = kPixelWidth / display.Columns();
  const int x = (caret.col - 1) * width;
  const Colour colour = display.At(caret).ink.bg == kGrey ? kBlack : kWhite;
  for (int y = caret.row * display.CellHeight() - kCaretHeight; y < caret.row * display.CellHeight(); ++y) {
    std::fill_n(RowOf(raster, y) + x, width, colour);
  }
}

// Where one target pixel falls: on source pixel `first`, and for `share` of `kWhole` on `second`.
struct Tap {
  int first;
  int second;
  std::uint32_t share;
};

// Edges are compared in units of 1/target_size of a source pixel, so whole numbers are enough.
// When 2 pixels become 3, target pixel 1 has first = 0, overlap = 4 - 3 = 1 and share = 128, half
// of each; pixels 0 and 2 have share 0. The clamp keeps `second` inside the source for the last
// pixel.
Tap TapAt(int index, int target_size, int source_size) {
  const int first = index * source_size / target_size;
  const int overlap = std::max(0, (index + 1) * source_size - (first + 1) * target_size);
  return {first, std::min(first + 1, source_size - 1), overlap * kWhole / source_size};
}

// Red and blue can be weighted in one product, because 0xFF * 256 is 0xFF00 and fits in the 16
// bits that separate them. The two weights add up to kWhole.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
  const std::uint32_t red_blue = (a & 0xFF00FF) * (kWhole - share) + (b & 0xFF00FF) * share;
  const std::uint32_t green = (a & 0x00FF00) * (kWhole - share) + (b & 0x00FF00) * share;
  return (red_blue >> 8 & 0xFF00FF) | (green >> 8 & 0x00FF00);
}

// Stretches the raster's rows sideways, keeping the last two, since each serves several target rows.
class RowStretcher {
 public:
  RowStretcher(const Raster& raster, int width) : raster_(raster), taps_(width) {
    for (int x = 0; x < width; ++x) taps_[x] = TapAt(x, width, kPixelWidth);
    for (auto& line : lines_) line.resize(width);
  }

  // Rows are filed by parity, so y and y + 1 can be held together while Stretch blends them. The
  // pointer is good until another row of the same parity is asked for.
  const std::uint32_t* Row(int y) {
    std::uint32_t* out = lines_[y % 2].data();
    if (held_[y % 2] != y) {
      held_[y % 2] = y;
      const Colour* const in = RowOf(raster_, y);
      for (const auto [first, second, share] : taps_) {
        const std::uint32_t colour = raster_.palette[in[first]];
        *out++ = in[first] == in[second] ? colour : Blend(colour, raster_.palette[in[second]], share);
      }
    }
    return lines_[y % 2].data();
  }

 private:
  const Raster& raster_;
  std::vector<Tap> taps_;
  std::array<std::vector<std::uint32_t>, 2> lines_;
  std::array<int, 2> held_{-1, -1};
};

}  // namespace

bool Blinks(const Display& display) {
  // A caret is enough, since Rasterize draws it only in the On half.
  return display.caret || std::ranges::any_of(display.cells, [](const TextCell& cell) {
           return cell.ink.blinking && cell.character != ' ';
         });
}

void Rasterize(const Display& display, Blink blink, Raster& raster) {
  raster.height = display.PixelHeight();
  raster.palette = display.palette;
  if (display.IsGraphics()) {
    raster.pixels = display.pixels;
  } else {
    raster.pixels.resize(static_cast<std::size_t>(kPixelWidth) * raster.height);
    RasterizeText(display, blink, raster);
  }
  if (display.caret && blink == Blink::On) DrawCaret(display, *display.caret, raster);
}

std::optional<Band> ChangedBand(const Raster& before, const Raster& after) {
  Band band{0, after.height};
  // A new palette changes the look of pixels whose indexes are equal, so every row counts.
  if (before.height != after.height || before.palette != after.palette) return band;
  const auto same = [&](int y) { return std::memcmp(RowOf(before, y), RowOf(after, y), kPixelWidth) == 0; };
  while (band.top < band.end && same(band.top)) ++band.top;
  while (band.top < band.end && same(band.end - 1)) --band.end;
  return band.top < band.end ? std::optional(band) : std::nullopt;
}

Band Stretch(const Raster& raster, Band band, const Bitmap& target) {
  // The top rounds down and the end rounds up, to include target rows that blend a changed row
  // with its neighbour. When 2 rows become 3, the band 1 to 2 gives 3 / 2 = 1 and (6 + 1) / 2 = 3.
  const Band changed{band.top * target.height / raster.height,
                     (band.end * target.height + raster.height - 1) / raster.height};
  RowStretcher stretcher(raster, target.width);
  for (int y = changed.top; y < changed.end; ++y) {
    const Tap tap = TapAt(y, target.height, raster.height);
    std::uint32_t* const out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
    const std::uint32_t* const upper = stretcher.Row(tap.first);
    if (tap.share == 0) {
      std::copy_n(upper, target.width, out);
      continue;
    }
    const std::uint32_t* const lower = stretcher.Row(tap.second);
    for (int x = 0; x < target.width; ++x) out[x] = Blend(upper[x], lower[x], tap.share);
  }
  return changed;
}

}  // namespace preau
