// An exercise, from the text's first showing to the results.
#pragma once

#include "dictation/phases/phases.h"

namespace preau::dictation {

/// Completes the card's last record, which is this exercise's, and saves the card. An exercise that is left
/// writes nothing.
Outcome RunExercise(Machine& m, const Text& text, PupilCard card);

}  // namespace preau::dictation
