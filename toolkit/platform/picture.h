#pragma once

#include <optional>
#include <string_view>

#include "toolkit/platform/canvas.h"

namespace preau {

/// A PNG file's bytes in black and white; nothing when they are not a picture that fits the screen.
std::optional<Patch> DecodePicture(std::string_view png);

}  // namespace preau
