// The title screen and the pages of fixed text.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::wordquiz {

/// Draws the title.
void TITRE(Machine& m);

/// The teaching aims.
void BUTPEDA(Machine& m, int pupil_count);

/// The instructions, for the pupil.
void MODEMPLO(Machine& m);

}  // namespace preau::wordquiz
