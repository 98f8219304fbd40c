// The table of records, and its reset by the teacher.
#pragma once

#include "toolkit/platform/machine.h"
#include "wordquiz/classroom.h"

namespace preau::wordquiz {

void ShowRecords(Machine& m, const Classroom& classroom);
void ResetRecords(Machine& m, Classroom& classroom);

}  // namespace preau::wordquiz
