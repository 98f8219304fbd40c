// The four pages that present the program to the teacher.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::themes {

void ShowInformation(Machine& m);

}  // namespace preau::themes
