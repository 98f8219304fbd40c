// The rules of a pupil's work: the draw, the counts and what is kept for the revision.
#pragma once

#include <optional>
#include <vector>

#include "toolkit/platform/random.h"

namespace preau::spelling {

inline constexpr int kRightAnswersNeeded = 20;
inline constexpr int kMostRevised = 5;

enum class Phase { FirstPass, Revision };

class Progress {
 public:
  explicit Progress(int sentences) : used_(sentences) {}

  /// Nothing once there have been as many draws as there are sentences.
  std::optional<int> PickRandomSentence(Random& random);

  void CountRight() { ++right_; }
  void CountWrong(int sentence);
  void StartRevision();

  [[nodiscard]] Phase CurrentPhase() const { return phase_; }
  /// These two start again with the revision.
  [[nodiscard]] int Right() const { return right_; }
  [[nodiscard]] int Errors() const { return errors_; }
  [[nodiscard]] int TotalErrors() const { return first_pass_errors_ + errors_; }
  /// One sentence for each of the first errors: the same one may be there twice.
  [[nodiscard]] const std::vector<int>& ToRevise() const { return to_revise_; }

 private:
  Phase phase_ = Phase::FirstPass;
  std::vector<bool> used_;
  std::vector<int> to_revise_;
  int drawn_ = 0;
  int right_ = 0;
  int errors_ = 0;
  int first_pass_errors_ = 0;
};

}  // namespace preau::spelling
