// The contest for schools: its rules, its prizes and its request form.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::contest {

Ending InitProgram(Machine& m);

}  // namespace preau::contest
