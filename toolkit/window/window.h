#pragma once

#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau {

/// The whole of a `main`: runs a program in a window, on the current folder, then ends the process or puts
/// the program's successor in its place. Comes back, with an exit status, only when no window can be opened.
int RunInWindow(std::string_view name, const Program& program);

}  // namespace preau
