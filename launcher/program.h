// The launcher: one menu of the programs.
#pragma once

#include <string>

#include "launcher/places.h"
#include "toolkit/platform/machine.h"

namespace preau::launcher {

Ending InitProgram(Machine& m);

/// `last_program` is the executable that is selected at first.
Ending RunLauncher(Machine& m, const Places& places, const std::string& last_program);

}  // namespace preau::launcher
