#include "toolkit/platform/picture.h"

#include <png.h>

namespace preau {

std::optional<Patch> DecodePicture(std::string_view png) {
  constexpr png_uint_32 kTallest = 480;
  // Above the middle, so that a thin smoothed line stays unbroken and fills do not leak through it.
  constexpr png_byte kDarkestWhite = 160;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) return std::nullopt;
  if (image.width > kPixelWidth || image.height > kTallest) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> greys(static_cast<std::size_t>(image.width) * image.height);
  const png_color paper{255, 255, 255};
  if (png_image_finish_read(&image, &paper, greys.data(), 0, nullptr) == 0) return std::nullopt;

  Patch patch{static_cast<int>(image.width), {}};
  patch.pixels.reserve(greys.size());
  for (const png_byte grey : greys) patch.pixels.push_back(grey >= kDarkestWhite ? kWhite : kBlack);
  return patch;
}

}  // namespace preau
