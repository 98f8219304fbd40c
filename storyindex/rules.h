// Points and debts, the moves among the holes, and what is wrong with a wrong word.
#pragma once

#include <string_view>
#include <vector>

#include "storyindex/pupils.h"
#include "storyindex/story.h"
#include "toolkit/platform/key.h"

namespace preau::storyindex {

inline constexpr int kFirstPoints = 200;
inline constexpr int kIndexPrice = 1;
inline constexpr int kHelpPrice = 10;
inline constexpr int kAbandonPrice = 50;

/// A pupil with debts is held to the texts already done, as long as one of them is still among the titles.
bool MayChoose(const Pupil& pupil, int text, int title_count);

/// One pupil's game on one text. Nothing is ever refused for want of points.
class Game {
 public:
  Game(Pupil pupil, int text, const Story& story, int value_multiplier);

  void Buy(int price);
  /// The last word found ends the game: the gain is added and the text counts as done.
  void CountRightWord(int word);
  void CountWrongWord();

  [[nodiscard]] const Pupil& Record() const { return pupil_; }
  [[nodiscard]] int Value() const { return value_; }
  [[nodiscard]] int Spent() const { return spent_; }
  /// What finishing earns. The purchases, paid once already, are taken off the value too.
  [[nodiscard]] int Gain() const;
  /// For each word of the story.
  [[nodiscard]] const std::vector<bool>& Found() const { return found_; }
  [[nodiscard]] bool AllFound() const;

 private:
  void AddPoints(int points);

  Pupil pupil_;
  int text_;
  int value_;
  int spent_ = 0;
  std::vector<bool> found_;
};

/// The word that a key leads to from this one.
int WordAfterKey(const Story& story, int word, Key key);

enum class Mistake { NeedlessCapital, OtherWord, MissingCapital, Ending, Spelling };

/// For an answer that is neither empty nor the word.
Mistake MistakeIn(std::string_view typed, const HiddenWord& word);

/// From the blank to 'ù', which takes in the accented letters.
constexpr bool IsTypable(char c) { return Code(c) >= ' ' && Code(c) <= Code(U'ù'_cp); }

}  // namespace preau::storyindex
