#pragma once

#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau {

/// The whole of a `main`: runs a program in a window, on the current folder, and gives its exit status.
/// When the program hands over, its successor takes the place of this process.
int RunInWindow(std::string_view name, const Program& program);

}  // namespace preau
