#pragma once

#include <string_view>

#include "toolkit/platform/canvas.h"

namespace preau {

/// The interpreter behind `Canvas::Turtle`; `pen` is the canvas's own.
void FollowDrawingString(Canvas& canvas, Pen& pen, std::string_view commands);

}  // namespace preau
