#include "reading/assessment.h"

#include <cmath>

namespace preau::reading {

int Note(const Tally& tally) {
  const float earned = static_cast<float>(tally.right) - static_cast<float>(tally.aids) / 2;
  return static_cast<int>(std::floor(earned / static_cast<float>(tally.played) * 10)) + 1;
}

int FewestSentences(int exercise) {
  constexpr std::array<int, kExerciseCount> kFewest = {5, 8, 8, 5, 8, 8, 6, 20};
  return kFewest[exercise];
}

bool Record(Card& card, int exercise, const Series& series, const Tally& tally, std::string date) {
  const int done = series.kind == SeriesKind::Story ? static_cast<int>(tally.done == series.Size()) : tally.done;
  card.results.push_back({std::move(date), exercise, series.name, series.kind, done, tally.right, tally.played});

  int& level = card.levels[exercise];
  const bool rises = tally.done >= FewestSentences(exercise) && Note(tally) > 8 && level < kTopLevel;
  if (rises) ++level;
  return rises;
}

}  // namespace preau::reading
