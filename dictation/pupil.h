// The pupils' way in: name, level, text.
#pragma once

#include "dictation/register_file.h"
#include "toolkit/platform/machine.h"

namespace preau::dictation {

/// Receives one pupil after the other, until an empty name, a refused registration or an exercise that is left.
void LoginPupil(Machine& m, RegisterFile& school);

}  // namespace preau::dictation
