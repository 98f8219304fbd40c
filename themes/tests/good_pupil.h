#pragma once

#include "themes/rules.h"
#include "toolkit/testing/expect.h"

namespace preau::themes {

inline constexpr int kStepCount = 8;

/// Plays a theme through the real screens, knowing the answers and opening every explanation.
class GoodPupil {
 public:
  GoodPupil(Player& player, Theme theme) : player_(player), theme_(std::move(theme)) {}

  /// From the first screen of step `first` to the first screen after step `last`.
  void Play(int first, int last);

  /// Confirms an item of the menu on show.
  void Choose(int item);
  /// The right answer to the question on show, in step 7 and for a word of step 8.
  [[nodiscard]] int AskedPosition() const;
  [[nodiscard]] char AskedLetter(int word) const;

 private:
  void ReadExplanation(const Word& word, int top);
  void ExpectBox(const Word& word, int top);
  void Meanings();
  void MissingWords();
  void Spellings();
  void Associations();
  void CutSentences();
  void Pairs();
  void Positions();
  void Grid();

  Player& player_;
  Theme theme_;
};

/// The rows that a text takes when it is printed from column 1.
std::vector<std::string> RowsOf(std::string_view text);

}  // namespace preau::themes
