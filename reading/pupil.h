#pragma once

#include "reading/classroom.h"
#include "reading/series.h"
#include "toolkit/platform/machine.h"

namespace preau::reading {

/// The name screen, again and again: one pupil after the other works on the series, until somebody goes back
/// to the main menu.
void ReceivePupils(Machine& m, Classroom& classroom, const Series& series);

}  // namespace preau::reading
