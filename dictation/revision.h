// The revision that is imposed on a pupil who has made the same kind of error too often.
#pragma once

#include <optional>
#include <vector>

#include "dictation/card.h"

namespace preau::dictation {

inline constexpr CategoryCounter kTooManyErrors = 5;

struct Revision {
  TextListEntry entry;
  /// The sets whose errors lead to this text.
  std::vector<int> sets;
};

/// The texts of the revision level, in the order of its list.
std::vector<Revision> Revisions();

/// The revision for the category with the most errors, if they are too many. The counters that called for it
/// go back to 0.
std::optional<TextId> TakeDueRevision(PupilCard& card);

}  // namespace preau::dictation
