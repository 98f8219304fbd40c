// A few sentences on a screen of their own, in any mode. The caller then redraws its own screen.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform/machine.h"

namespace preau {

/// Until a key.
void ShowNotice(Machine& m, const std::vector<std::string>& paragraphs);

/// The same, with a beep.
void ShowWarning(Machine& m, const std::vector<std::string>& paragraphs);

/// Waits for no key, and drops those pressed meanwhile.
void ShowForAWhile(Machine& m, const std::vector<std::string>& paragraphs, Seconds length);

}  // namespace preau
