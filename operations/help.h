#pragma once

#include "toolkit/platform/machine.h"

namespace preau::operations {

/// The help pages, behind their menu.
void MODEMPLO(Machine& m);

}  // namespace preau::operations
