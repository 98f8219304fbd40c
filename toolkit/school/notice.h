// A few sentences on a screen of their own, in any mode, until a key. The caller then redraws its own screen.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform/machine.h"

namespace preau {

void ShowNotice(Machine& m, const std::vector<std::string>& paragraphs);

/// The same, with a beep.
void ShowWarning(Machine& m, const std::vector<std::string>& paragraphs);

}  // namespace preau
