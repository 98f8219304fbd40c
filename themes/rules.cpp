/*
 * Works out, without drawing anything, where the boxes, sentence pieces and word lines of the
 * steps go, which position is asked, and what status a run earns. Walk and SentenceLayout carry a
 * position from one call to the next, so their calls must follow the order of display. The other
 * functions keep nothing between calls.
 */
#include "themes/rules.h"

#include <algorithm>

namespace preau::themes {

// Leaving outweighs the count of errors. For a finished run, 61 errors still pass and 62 do not.
ThemeStatus StatusAfter(Outcome outcome, int errors) {
  constexpr int kTooManyErrors = 62;
  if (outcome == Outcome::Left) return ThemeStatus::Abandoned;
  return errors < kTooManyErrors ? ThemeStatus::Passed : ThemeStatus::ToRedo;
}

Walk::Walk(const Theme& theme, const Passage& passage) : theme_(theme) {
  Open(passage.first_word, passage.rows + 2);
}

void Walk::GoBack() {
  word_ = Current().parent;
  // Span() now measures the parent, so word_ has to change first. If the parent took rows 6 to 11
  // and its child 11 to 15, the parent's span of 5 gives back 11 - 5 = 6 as the top.
  box_ = {std::max(box_.top - Span(), 1), box_.top};
}

void Walk::Open(int word, int top) {
  word_ = word;
  box_ = {top, top + Span()};
}

std::vector<PlacedText> SentenceLayout::Add(const std::string& group) {
  const Cell at = next_;
  const int room = kScreenColumns - at.col;
  if (Length(group) <= room) {
    next_.col += Length(group) + 1;
    if (next_.col > kScreenColumns) next_ = {at.row + 1, 1};
    return {{at, group}};
  }
  // On an 80-column row, "dans la cour" at column 70 has room for 10: the cut falls after "la ",
  // "cour" starts the next row and the next group goes to column 6. Without a blank in reach the
  // cut is 0, and the whole group moves down.
  const std::size_t blank = Left(group, room).rfind(' ');
  const std::size_t cut = blank == std::string::npos ? 0 : blank + 1;
  const std::string rest = group.substr(cut);
  next_ = {at.row + 1, Length(rest) + 2};
  return {{at, group.substr(0, cut)}, {{at.row + 1, 1}, rest}};
}

int WordLine::FirstColumn() const { return Nearest((kScreenColumns - Length(Joined(words, ""))) / 2.0); }

WordLine DrawWordLine(Random& random, const std::vector<std::string>& list, int turn) {
  // With ten words and five turns, turn 1 takes the first six and turn 5 all ten.
  const int count = Count(list) + turn - kLineTurns;
  WordLine line{{list.begin(), list.begin() + count}, DrawPosition(random, count)};
  random.Shuffle(line.words);
  return line;
}

std::optional<double> LeadingNumber(std::string_view answer) {
  // The whole text is tried first, then ever shorter ones, so the longest number wins: "12x" gives
  // 12, not 1.
  for (; !answer.empty(); answer.remove_suffix(1)) {
    if (const std::optional<double> number = ParseReal(answer)) return number;
  }
  return std::nullopt;
}

int DrawPosition(Random& random, int count) { return random.Below(count - 3) + 3; }

}  // namespace preau::themes
