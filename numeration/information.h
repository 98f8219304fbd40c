#pragma once

#include "toolkit/platform/machine.h"

namespace preau::numeration {

/// The information pages.
void INFOS(Machine& m);

}  // namespace preau::numeration
