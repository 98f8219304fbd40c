// The eight steps of a theme, in their order.
#pragma once

#include "themes/steps/run.h"

namespace preau::themes {

Outcome PlayMeanings(Machine& m, Run& run);
Outcome PlayMissingWords(Machine& m, Run& run);
Outcome PlaySpelling(Machine& m, Run& run);
Outcome PlayAssociations(Machine& m, Run& run);
Outcome PlayCutSentences(Machine& m, Run& run);
Outcome PlayWordPairs(Machine& m, Run& run);
Outcome PlayWordPosition(Machine& m, Run& run);
/// The only one that cannot be stopped.
Outcome PlayHiddenLettersGrid(Machine& m, Run& run);

}  // namespace preau::themes
