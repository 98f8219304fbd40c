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

/// The revision for the category with the most errors, if they are too many. It stays due until its text is
/// finished.
std::optional<TextId> DueRevision(const PupilCard& card);

/// After a revision's text is finished: the counters that called for it when it started go back to 0, and keep
/// only the errors made in that text.
void ClearRevisedErrors(PupilCard& card, const PupilCard& at_start, TextId revision);

}  // namespace preau::dictation
