/*
 * Works out which sentence is being played from what the screen shows, then types or picks the
 * answers that it implies. PlayRun repeats PlayOne, which chooses a method by the exercise's
 * number and then insists that the program asks whether to go on. The methods read screen cells
 * through TextOf, TextAt and MenuAt, look for a fitting wording with Recall and answer menus with
 * Pick. The wordings are prepared once, in the constructor, and nothing else is remembered between
 * calls, so a method must be called when its exercise is already on the screen.
 */
#include "reading/tests/good_pupil.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace preau::reading {
namespace {

std::string WithoutFrames(std::string text) {
  // Each frame character becomes one blank, so the length stays the same and positions in the text
  // still match columns.
  std::ranges::replace_if(
      text, [](char c) { return Contains("┌┐└┘─│_"_cp, c); }, ' ');
  return text;
}

// Whether `shown` is the padded sentence, but for the characters that `hides` says are covered.
template <typename Hides>
bool Matches(std::string_view shown, std::string_view padded, Hides hides) {
  // Both texts must have the same length, and a cover never stands for a blank. So "*** ****" fits
  // "dit tout" but not "dire oui", which keeps word lengths as a clue.
  return std::ranges::equal(shown, padded, [&](char a, char b) { return a == b || (hides(a) && b != ' '); });
}

// A multiset keeps repeated words apart: a sentence with "le" twice needs "le" twice on the
// screen.
std::multiset<std::string> Bare(const Words& words) {
  std::multiset<std::string> bare;
  for (const std::string& word : words) bare.insert(Stripped(word));
  return bare;
}

}  // namespace

// The player and the series are kept by reference and must outlive this object. A series loaded
// within the same expression as the call to PlayRun lives just long enough.
GoodPupil::GoodPupil(Player& player, const Series& series, int level)
    : player_(player), series_(series), level_(level) {
  for (const Sentence& sentence : series.sentences) {
    for (const std::string& middle : sentence.middles) wordings_.push_back(sentence.Wording(middle));
  }
}

void GoodPupil::PlayOne(Exercise exercise) {
  // The order must follow the values of Exercise, which index this array; a value past its end
  // throws.
  constexpr std::array kWays = {&GoodPupil::Rebuild,        &GoodPupil::Finish,        &GoodPupil::TypeErasedWords,
                                &GoodPupil::TypeFlashes,    &GoodPupil::Decode,        &GoodPupil::UnmixWords,
                                &GoodPupil::UnmixSentences, &GoodPupil::AnswerQuestion};
  (this->*kWays.at(exercise))();
  if (!IsAskedToGoOn()) throw std::runtime_error("the sentence is not finished:\n" + player_.ScreenText());
}

void GoodPupil::PlayRun(Exercise exercise, std::optional<int> most) {
  player_.Enter();
  // Either text marks the end of the run: a page to be passed when no sentence is left, or the
  // results.
  for (int played = 1; !player_.Sees("Pour continuer") && !player_.Sees("Tu as réussi"_cp); ++played) {
    PlayOne(exercise);
    // An empty answer takes the default, "Encore", and "b" takes "Assez". Without a limit,
    // comparing with the empty optional is false every time, so the run goes on.
    player_.Enter(played == most ? "b" : "");
  }
}

std::string GoodPupil::TextOf(Rows rows) const {
  // Rows count from 1 and the bottom one is included: rows 2 to 6 are elements 1 to 5. They are
  // joined at full width, so the text lines up with what PASCOUPE pads.
  const Words all = player_.Shown().VisibleRows();
  return TrimmedRight(WithoutFrames(Joined({all.begin() + rows.top - 1, all.begin() + rows.bottom}, "")));
}

std::string GoodPupil::TextAt(Cell at, int width) const {
  std::string text;
  for (int col = at.col; col < at.col + width && col <= Width(); ++col) {
    text += player_.Shown().At({at.row, col}).character;
  }
  return Trimmed(WithoutFrames(text));
}

Words GoodPupil::MenuAt(Cell first, int width) const {
  Words items;
  // An item has its mark two columns after the start and its text four columns after. The first
  // row without a mark ends the menu.
  for (Cell at = first; at.row <= 25 && TextAt(at.Right(2), 1) == ">"; ++at.row) {
    items.push_back(TextAt(at.Right(4), width));
  }
  return items;
}

void GoodPupil::Pick(const Words& menu, const std::string& item) {
  const auto found = std::ranges::find(menu, item);
  if (found == menu.end()) throw std::runtime_error(ToUtf8(item) + " is not offered:\n" + player_.ScreenText());
  // The letter comes from the place in the list: the third item is picked with c. Of two equal
  // items, the first is taken.
  player_.Enter(std::string{static_cast<char>('a' + (found - menu.begin()))});
}

// Returns the first wording that fits, so a caller must give a strict enough test. The reference
// points into wordings_, which does not change after construction.
template <typename Fits>
const std::string& GoodPupil::Recall(Fits fits) const {
  const auto found = std::ranges::find_if(wordings_, fits);
  if (found == wordings_.end()) throw std::runtime_error("no sentence fits:\n" + player_.ScreenText());
  return *found;
}

void GoodPupil::Rebuild() {
  Words groups;
  // Groups appear one row lower each time, from column 22 of 40 or 44 of 80, and are read before
  // Space moves on to the next.
  for (int row = 4; row <= 25 && !player_.Sees("Reconstruis"); ++row) {
    groups.push_back(TextAt({row, Width() * 22 / 40}, 19));
    player_.Press(Key::Space);
  }
  // The menu is read again for each word, because a word that was taken leaves it.
  for (const std::string& word : WordsOf(Joined(groups))) Pick(MenuAt({4, 2}, 19), word);
}

void GoodPupil::Finish() {
  const int factor = Width() / 40;
  Words clues;
  for (int row = 1; row <= 5; ++row) clues.push_back(TextAt({row, factor == 1 ? 24 : 54}, 13));
  std::erase(clues, "");
  Words known = WordsOf(TextOf({6, 9}));
  while (player_.Sees("Choisis le") && !IsAskedToGoOn()) {
    const Words list = MenuAt({14, 2 * factor}, 20 * factor - 2 * factor - 4);
    const std::size_t place = known.size();
    // The added blanks make the search match whole words, so "le" is not found inside "les".
    const std::string next_list = ' ' + TextOf({14, 19}) + ' ';
    const std::string& wording = Recall([&](const std::string& candidate) {
      if (!candidate.starts_with(known.front())) return false;
      const Words words = WordsOf(candidate);
      // The size is checked first, because the comparison and the lookup that follow would
      // otherwise read past the end of a short candidate.
      return words.size() > place && std::equal(known.begin(), known.end(), words.begin()) &&
             Clues(words, level_) == clues && std::ranges::count(list, words[place]) > 0 &&
             (words.size() == place + 1 || Contains(next_list, ' ' + words[place + 1] + ' '));
    });
    known.push_back(WordsOf(wording)[place]);
    Pick(list, known.back());
  }
}

void GoodPupil::TypeErasedWords() {
  const std::string shown = TextOf({5, 9});
  const auto is_star = [](char c) { return c == '*'; };
  // Candidates are laid out at the screen's width before they are compared, since padding at the
  // line ends shifts the letters.
  const std::string padded = PASCOUPE(
      Recall([&](const std::string& w) { return Matches(shown, PASCOUPE(w, Width()), is_star); }), Width());
  for (const Word& word : REPERMO2(padded, Width())) {
    // A word counts as erased when its first character is covered. Its punctuation is visible on
    // the screen and is not typed.
    if (shown[word.position] == '*') player_.Enter(Stripped(word.text));
  }
}

void GoodPupil::TypeFlashes() {
  player_.Press(Key::Space);
  // Ends when the last answer has brought no new flash. The beep stops the loop after a refused
  // answer, which would otherwise be typed again without end.
  while (!player_.Log().glimpses.empty() && player_.Beeps() == 0) {
    player_.Enter(Trimmed(WithoutFrames(player_.Log().glimpses.back()[8])));
  }
}

void GoodPupil::Decode() {
  const std::string shown = TextOf({2, Width() == 40 ? 6 : 4});
  const auto is_symbol = [](char c) { return Contains("≡⌂Σ¥☺♦♠¶→↕♫"_cp, c); };
  const std::string padded = PASCOUPE(
      Recall([&](const std::string& w) { return Matches(shown, PASCOUPE(w, Width()), is_symbol); }), Width());
  for (Cell at{9, Width() == 40 ? 7 : 20}; at.row < 20 && !IsAskedToGoOn(); ++at.row) {
    // The symbol's place in the covered sentence is the letter's place in the known one. A symbol
    // that is not found makes at() throw.
    player_.Type(std::string{padded.at(shown.find(TextAt(at, 1)))});
    // Once the last letter is found, the question about going on has the screen, and Down would
    // move its menu instead.
    if (!IsAskedToGoOn()) player_.Press(Key::Down);
  }
}

void GoodPupil::UnmixWords() {
  Words shown;
  for (int row = 1; row <= 6; ++row) shown.push_back(TextAt({row, 1}, Width()));
  shown = WordsOf(Joined(shown));
  const auto all_shown = Bare(shown);
  const Words words = WordsOf(Recall([&](const std::string& candidate) {
    const auto bare = Bare(WordsOf(candidate));
    // An intruder adds one word, so nine words on the screen mean a sentence of eight. Both
    // multisets are sorted, as includes requires.
    return Count(bare) + HasIntruder(level_) == Count(shown) && std::ranges::includes(all_shown, bare);
  }));
  for (std::size_t place = 0; place < words.size(); ++place) {
    const bool in_place = Stripped(shown[place]) == Stripped(words[place]);
    // An empty answer says that the word is in its place; "b" says that it is not and opens the
    // menu of replacements.
    player_.Enter(in_place ? "" : "b");
    if (!in_place) Pick(MenuAt({11, 2}, 18), Stripped(words[place]));
  }
}

void GoodPupil::UnmixSentences() {
  for (int column = 0; column < 3 && !IsAskedToGoOn(); ++column) {
    FollowSentence(column);
    player_.Press(Key::Space);
  }
}

void GoodPupil::FollowSentence(int column) {
  // Rows are read once, before any key is pressed, in columns 20 characters wide: two on the
  // narrow screen and four on the wide one.
  std::vector<Words> rows(20);
  for (int row = 0; row < 20; ++row) {
    for (int col = 1; col < Width(); col += 20) rows[row].push_back(TextAt({row + 1, col}, 20));
  }
  const Words words = WordsOf(Recall([&](const std::string& candidate) {
    const Words its = WordsOf(candidate);
    // Row 0 is left to the last test, since the first word must stand in this very column while
    // later words may be in any column of their row.
    for (std::size_t row = 1; row < its.size(); ++row) {
      if (std::ranges::count(rows.at(row), its[row]) == 0) return false;
    }
    return its.front() == rows.front()[column];
  }));
  // The cursor keeps its column from one row to the next, so the steps are counted from the last
  // choice and not from the left edge.
  for (int row = 1, selected = 0; row < Count(words); ++row) {
    const auto wanted = std::ranges::find(rows[row], words[row]) - rows[row].begin();
    for (; selected < wanted; ++selected) player_.Press(Key::Right);
    for (; selected > wanted; --selected) player_.Press(Key::Left);
    player_.Enter();
  }
}

void GoodPupil::AnswerQuestion() {
  // The passage must be read before Space, which replaces it with the question.
  const std::string shown = TextOf({2, 6});
  player_.Press(Key::Space);
  const bool wide = Width() == 80;
  // A long question takes two rows on the narrow screen. Comparing words and not characters makes
  // the line break harmless.
  const Words asked = Split(wide ? TextOf({7, 7}) : TextOf({9, 9}) + ' ' + TextOf({10, 10}));
  for (const Passage& passage : series_.passages) {
    for (const Question& question : passage.questions) {
      if (PASCOUPE(passage.text, Width()) != shown || Split(question.text) != asked) continue;
      // The right answer is stored first in its question. If no question matches, nothing is
      // pressed and PlayOne throws.
      return Pick(MenuAt({wide ? 10 : 12, 5}, 70), question.answers.front());
    }
  }
}

}  // namespace preau::reading
