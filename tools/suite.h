#pragma once

#include <map>
#include <string>

#include "toolkit/platform/machine.h"

namespace preau {

/// Every program and the launcher, by the name of its executable. The build writes the list.
std::map<std::string, Program> Suite();

}  // namespace preau
