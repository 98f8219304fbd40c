#pragma once

#include "toolkit/platform/machine.h"

namespace preau::cabinet {

/// Explains the game on a worked example.
void ShowRules(Machine& m);

}  // namespace preau::cabinet
