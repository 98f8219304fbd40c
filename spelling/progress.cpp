#include "spelling/progress.h"

#include <utility>

#include "toolkit/platform/text.h"

namespace preau::spelling {

std::optional<int> Progress::PickRandomSentence(Random& random) {
  if (drawn_ >= Count(used_)) return std::nullopt;
  // There are never more marks than draws, so one sentence at least is free.
  int sentence = random.Below(Count(used_));
  while (used_[sentence]) sentence = random.Below(Count(used_));
  used_[sentence] = true;
  ++drawn_;
  return sentence;
}

void Progress::CountWrong(int sentence) {
  // From this error on, a missed sentence may be drawn again.
  constexpr int kManyErrors = 10;
  ++errors_;
  if (errors_ >= kManyErrors) used_[sentence] = false;
  if (phase_ == Phase::FirstPass && errors_ <= kMostRevised) to_revise_.push_back(sentence);
}

void Progress::StartRevision() {
  phase_ = Phase::Revision;
  right_ = 0;
  first_pass_errors_ = std::exchange(errors_, 0);
}

}  // namespace preau::spelling
