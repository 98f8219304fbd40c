// The information pages, for the teacher.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::dictation {

void ShowInformation(Machine& m);

}  // namespace preau::dictation
