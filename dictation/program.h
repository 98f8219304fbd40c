// The self-dictation program: a pupil reads a text, chooses its endings, then retypes erased words.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::dictation {

Ending InitProgram(Machine& m);

}  // namespace preau::dictation
