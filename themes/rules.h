// The rules of the steps, apart from their screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "themes/classroom.h"
#include "themes/theme.h"
#include "toolkit/platform/random.h"

namespace preau::themes {

/// How a step, or the whole theme, ended.
enum class Outcome { Done, Left };

ThemeStatus StatusAfter(Outcome outcome, int errors);

/// The way through the explanations of a passage. Each box opens under the one that led to it.
class Walk {
 public:
  Walk(const Theme& theme, const Passage& passage);

  [[nodiscard]] bool Ended() const { return word_ == kNoWord; }
  [[nodiscard]] const Word& Current() const { return theme_.WordAt(word_); }
  [[nodiscard]] Rows Box() const { return box_; }

  void Follow(const Link& link) { Open(link.word, box_.bottom); }
  void GoBack();

 private:
  void Open(int word, int top);
  [[nodiscard]] int Span() const { return (Ended() ? 0 : Current().height) + 2; }

  const Theme& theme_;
  int word_ = kNoWord;
  Rows box_{};
};

struct PlacedText {
  Cell at;
  std::string text;
};

/// Where the groups of a sentence go as it is rebuilt.
class SentenceLayout {
 public:
  explicit SentenceLayout(int first_row) : next_(first_row, 1) {}

  /// Two pieces, cut after a blank, for a group that the row cannot hold.
  std::vector<PlacedText> Add(const std::string& group);

 private:
  Cell next_;
};

inline constexpr int kLineTurns = 5;

/// Words written end to end.
struct WordLine {
  std::vector<std::string> words;
  /// From 1: never one of the first two words, nor the last.
  int asked;

  /// The column that centres the line.
  [[nodiscard]] int FirstColumn() const;
};

/// Each turn, from 1, takes one more word of the list; the last takes them all.
WordLine DrawWordLine(Random& random, const std::vector<std::string>& list, int turn);

/// The number that an answer starts with: "3e" is 3.
std::optional<double> LeadingNumber(std::string_view answer);

/// From 1: the third up to the last but one, or the last of three.
int DrawPosition(Random& random, int count);

}  // namespace preau::themes
