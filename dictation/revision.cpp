#include "dictation/revision.h"

#include "toolkit/platform/text.h"

namespace preau::dictation {

std::vector<Revision> Revisions() {
  return {
      {"a ou à.rev"_cp, {21}},
  };
}

std::optional<TextId> TakeDueRevision(PupilCard& card) {
  const std::vector<Revision> revisions = Revisions();
  std::optional<int> due;
  CategoryCounter worst = kTooManyErrors - 1;
  for (int i = 0; i < Count(revisions); ++i) {
    for (const int set : revisions[i].sets) {
      if (card.Errors(set) <= worst) continue;
      worst = card.Errors(set);
      due = i;
    }
  }
  if (!due) return std::nullopt;

  for (const int set : revisions[*due].sets) {
    if (card.Errors(set) >= kTooManyErrors) card.Errors(set) = 0;
  }
  return TextId{Level::Revision, *due + 1};
}

}  // namespace preau::dictation
