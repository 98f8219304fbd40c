// The puzzle: a long multiplication whose hidden digits are found column by column.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::mentalgames {

void PuzzleMenu(Machine& m);

void PlayDigitPuzzle(Machine& m);

}  // namespace preau::mentalgames
