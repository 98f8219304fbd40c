/*
 * Links the sets of errors on a card to the revision texts. `DueRevision` and `ClearRevisedErrors`
 * both go through the table of `Revisions`, where the entry at index 0 is text number 1, so
 * reordering it changes which text a number means.
 */
#include "dictation/revision.h"

#include "toolkit/platform/text.h"

namespace preau::dictation {

std::vector<Revision> Revisions() {
  return {
      {"a ou à.rev"_cp, {21}},
      {"est ou et.rev", {22, 47}},
      {"on ou ont.rev", {34}},
      {"son ou sont.rev", {42}},
      {"é ou er.rev"_cp, {17}},
      {"Pluriel des noms.rev", {1, 2, 3}},
      {"Verbes au présent.rev"_cp, {4, 6, 7, 8}},
      {"Accord des adjectifs.rev", {11, 12, 13}},
      {"Imparfait.rev", {5}},
      {"Participe ou infinitif.rev", {16, 18}},
  };
}

std::optional<TextId> DueRevision(const PupilCard& card) {
  const std::vector<Revision> revisions = Revisions();
  std::optional<int> due;
  // Starts at 4, so a count of 5 is the first to pass; on a tie the earlier set stays.
  CategoryCounter worst = kTooManyErrors - 1;
  for (int i = 0; i < Count(revisions); ++i) {
    for (const int set : revisions[i].sets) {
      if (card.Errors(set) <= worst) continue;
      worst = card.Errors(set);
      due = i;
    }
  }
  if (!due) return std::nullopt;
  return TextId{Level::Revision, *due + 1};
}

void ClearRevisedErrors(PupilCard& card, const PupilCard& at_start, TextId revision) {
  const std::vector<Revision> revisions = Revisions();
  for (const int set : revisions.at(revision.number - 1).sets) {
    // With 6 errors at the start and 7 now, 1 is left.
    if (at_start.Errors(set) >= kTooManyErrors) card.Errors(set) -= at_start.Errors(set);
  }
}

}  // namespace preau::dictation
