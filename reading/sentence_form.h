// The screen where the teacher types a sentence, piece by piece.
#pragma once

#include <optional>

#include "reading/series.h"
#include "toolkit/platform/machine.h"

namespace preau::reading {

/// Clears the screen under the utility's title.
void ShowUtilityHeading(Machine& m, std::string_view heading);

/// Has `present` typed over until it can be kept. Nothing when the teacher gives up.
std::optional<Sentence> WriteSentence(Machine& m, int number, const Sentence& present = {});

}  // namespace preau::reading
