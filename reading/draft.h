// A sentence as the teacher types it, and what it must be like to play in every exercise.
#pragma once

#include <optional>
#include <string>

#include "reading/series.h"

namespace preau::reading {

/// A set of mixed sentences takes up to this many.
inline constexpr int kFewestIndependentSentences = 4;

/// The pieces with the blanks that join them. A sentence typed without a middle gets an empty one.
Sentence Assembled(const Sentence& typed);
/// The pieces without those blanks, to be typed over.
Sentence TakenApart(const Sentence& sentence);

/// Why an assembled sentence cannot be kept, for the teacher to read.
std::optional<std::string> FaultOf(const Sentence& sentence);

}  // namespace preau::reading
