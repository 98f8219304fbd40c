// The worksheet catalogue: what the worksheets are, and their order form.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::catalogue {

Ending InitProgram(Machine& m);

}  // namespace preau::catalogue
