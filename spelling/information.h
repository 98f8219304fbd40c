// The information pages.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::spelling {

void ShowInformation(Machine& m);

}  // namespace preau::spelling
