// The eight exercises. Each plays until the pupil stops or the series is used up, and leaves its counts in the run.
#pragma once

#include "reading/exercises/run.h"

namespace preau::reading {

/// Rebuild a sentence that was shown in groups of words.
void RECONSTI(Machine& m, Run& run);
/// Finish a sentence, choosing each word in a short list.
void FINIRPH(Machine& m, Run& run);
/// Type the words that stars hide.
void MOTSEFF(Machine& m, Run& run);
/// Type the pieces of a sentence that are shown for an instant.
void FLASH(Machine& m, Run& run);
/// Find the letters that odd signs stand for.
void DECRIPT(Machine& m, Run& run);
/// Put back the words that changed places.
void MOMELANG(Machine& m, Run& run);
/// Follow each sentence through columns of mixed words.
void PHMELANG(Machine& m, Run& run);
/// Answer a question on a passage.
void QDESENS(Machine& m, Run& run);

}  // namespace preau::reading
