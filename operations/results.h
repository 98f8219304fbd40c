#pragma once

#include "operations/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::operations {

/// Shows the pupils' results to anybody, and lets the teacher change the pupil list.
void RESULTAT(Machine& m, Settings& settings);

}  // namespace preau::operations
