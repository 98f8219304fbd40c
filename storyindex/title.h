/*
 * Declares the call that draws the whole title screen, label included.
 */
#pragma once

#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau::storyindex {

void DrawTitleScreen(Machine& m, std::string_view label);

}  // namespace preau::storyindex
