// The numeration and conversions program: seven exercises on whole and decimal numbers.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::numeration {

Ending InitProgram(Machine& m);

}  // namespace preau::numeration
