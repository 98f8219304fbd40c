// The seven exercises. Each asks questions until Escape or a limit of the score, and counts them in the run.
#pragma once

#include "numeration/exercises/run.h"

namespace preau::numeration {

void PlayOrdering(Machine& m, Run& run);
void PlayAddSubtractUnit(Machine& m, Run& run);
void PlayFraming(Machine& m, Run& run);
void PlayFigures(Machine& m, Run& run);
void PlayScaling(Machine& m, Run& run);
void PlayGuessing(Machine& m, Run& run);
void PlayConversions(Machine& m, Run& run);

}  // namespace preau::numeration
