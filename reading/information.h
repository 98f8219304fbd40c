// The pages that explain the program to the teacher.
#pragma once

#include "reading/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::reading {

/// The menu of topics and their pages.
void INFO(Machine& m, const Settings& settings);

/// A panel over the right half of the catalogue.
void ExplainSeriesKinds(Machine& m, const Settings& settings);

}  // namespace preau::reading
