#pragma once

#include "toolkit/platform/machine.h"

namespace preau::reading {

/// Where the teacher writes, corrects, completes and prints series.
void RunUtility(Machine& m);

}  // namespace preau::reading
