#pragma once

#include "reading/exercises/rules.h"
#include "toolkit/testing/player.h"

namespace preau::reading {

/// A pupil who knows a series by heart and goes only by what the screen shows. Throws when nothing that it knows
/// fits the screen.
class GoodPupil {
 public:
  GoodPupil(Player& player, const Series& series, int level);

  /// Plays what comes before the next "Encore" or "Assez".
  void PlayOne(Exercise exercise);
  /// From the exercise's title, until there is no sentence left or `most` have been played.
  void PlayRun(Exercise exercise, std::optional<int> most = {});

 private:
  void Rebuild();
  void Finish();
  void TypeErasedWords();
  void TypeFlashes();
  void Decode();
  void UnmixWords();
  void UnmixSentences();
  void FollowSentence(int column);
  void AnswerQuestion();

  [[nodiscard]] int Width() const { return player_.Shown().Columns(); }
  [[nodiscard]] bool IsAskedToGoOn() const { return player_.Sees("A> Encore"); }
  /// Rows end to end, without the lines of frames.
  [[nodiscard]] std::string TextOf(Rows rows) const;
  [[nodiscard]] std::string TextAt(Cell at, int width) const;
  /// The items of a menu with tags.
  [[nodiscard]] Words MenuAt(Cell first, int width) const;
  void Pick(const Words& menu, const std::string& item);
  template <typename Fits>
  [[nodiscard]] const std::string& Recall(Fits fits) const;

  Player& player_;
  const Series& series_;
  int level_;
  Words wordings_;
};

}  // namespace preau::reading
