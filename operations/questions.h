// Ten calculations against the clock.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "operations/calculation.h"
#include "operations/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::operations {

struct Series {
  std::vector<Calculation> calculations;
  /// For each first answer.
  int seconds;
  /// None for a custom operation.
  std::optional<int> level;
  /// The pupil's score beforehand.
  int score;
};

struct Tally {
  int points = 0;
  int jokers = 0;
};

using TallyKeeper = std::function<void(const Tally&)>;

/// Nothing when the pupil leaves with Escape. `keep` has the tally as soon as the last answer is in, since the
/// correction that may follow waits for a key.
std::optional<Tally> AskSeries(Machine& m, Classroom& classroom, const Series& series,
                               const TallyKeeper& keep = {});

}  // namespace preau::operations
