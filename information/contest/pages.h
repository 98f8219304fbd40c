// What the contest has to say. The pages start on a cleared screen, and do not wait.
#pragma once

#include <vector>

#include "information/contest/prizes.h"
#include "toolkit/platform/machine.h"

namespace preau::contest {

void ShowConditions(Machine& m);
void ShowPrizes(Machine& m, const std::vector<Prize>& prizes);
void ShowPrinciple(Machine& m);

void WriteRequestForm(TextDevice& out);

}  // namespace preau::contest
