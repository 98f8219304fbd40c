// From the display to pixels, for the hosts.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/platform/display.h"

namespace preau {

/// The display at one instant, `kPixelWidth` colours a row.
struct Raster {
  int height = 0;
  std::vector<Colour> pixels;
  Palette palette{};
};

enum class Blink { On, Off };

/// Whether the display looks different between the two halves of a blink.
bool Blinks(const Display& display);

void Rasterize(const Display& display, Blink blink, Raster& raster);

/// 0xRRGGBB pixels that belong to somebody else.
struct Bitmap {
  std::uint32_t* pixels;
  int width;
  int height;
  int pitch;  ///< In pixels.
};

/// Rows of pixels, from `top` up to but not including `end`.
struct Band {
  int top;
  int end;
};

/// The rows of `after` that differ from `before`.
std::optional<Band> ChangedBand(const Raster& before, const Raster& after);

/// Stretches a band of the raster over the whole of `target` and gives the rows of it that changed.
/// Only a pixel that straddles two of the raster's is blended, so letters stay crisp and even at any size.
Band Stretch(const Raster& raster, Band band, const Bitmap& target);

}  // namespace preau
