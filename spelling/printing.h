// The screens that lead to a printed exercise.
#pragma once

#include "spelling/exercise.h"
#include "toolkit/platform/machine.h"

namespace preau::spelling {

/// Offers the teacher's listing and the pupils' work sheet.
void PrintMenu(Machine& m, const Exercise& exercise);

}  // namespace preau::spelling
