// The eight exercises, as cards, menus and listings know them. Their screens are in exercises/.
#pragma once

#include <string_view>
#include <vector>

#include "reading/series.h"

namespace preau::reading {

/// In the order of a card's levels, which it indexes.
enum Exercise { kRebuild, kFinish, kErasedWords, kFlash, kDecode, kMixedWords, kMixedSentences, kQuestions };
inline constexpr int kExerciseCount = kQuestions + 1;

/// Centred in 22 characters.
std::string_view NameOf(Exercise exercise);

/// How many sentences a run needs in order to raise the level.
int FewestSentences(Exercise exercise);

std::vector<Exercise> ExercisesFor(SeriesKind kind);

}  // namespace preau::reading
