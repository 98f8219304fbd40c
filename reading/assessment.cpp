/*
 * Turns the tally of a run into a mark, and uses that mark to decide whether the exercise's level
 * rises once the result is on the card.
 */
#include "reading/assessment.h"

#include <cmath>

namespace preau::reading {

int Note(const Tally& tally) {
  const float earned = static_cast<float>(tally.right) - static_cast<float>(tally.aids) / 2;
  // With 10 played, 9 right and 2 aids, 8 are earned and the mark is 9, just enough to rise.
  return static_cast<int>(std::floor(earned / static_cast<float>(tally.played) * 10)) + 1;
}

bool Record(Card& card, Exercise exercise, const Series& series, const Tally& tally, std::string date) {
  // A story counts as one piece of work: 1 if all of it was done, otherwise 0.
  const int done = series.kind == SeriesKind::Story ? static_cast<int>(tally.done == series.Size()) : tally.done;
  card.results.push_back({std::move(date), exercise, series.name, series.kind, done, tally.right, tally.played});

  constexpr int kNoteToRise = 9;
  int& level = card.levels[exercise];
  const bool rises = tally.done >= FewestSentences(exercise) && Note(tally) >= kNoteToRise && level < kTopLevel;
  if (rises) ++level;
  return rises;
}

}  // namespace preau::reading
