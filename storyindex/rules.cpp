/*
 * Holds the rules of the game without drawing anything. A Game starts from a copy of the pupil's
 * record and changes its points with each purchase and each answer; the last word found adds the
 * gain and marks the text as done. The other functions decide which texts are open, where a key
 * leads among the holes and how a wrong answer is explained.
 */
#include "storyindex/rules.h"

#include <algorithm>
#include <utility>

#include "storyindex/classroom.h"

namespace preau::storyindex {
namespace {

constexpr int kRightWordPoints = 1;
constexpr int kWrongWordPoints = -2;

int TimesDone(const Pupil& pupil, int text) { return static_cast<int>(std::ranges::count(pupil.done, text)); }

/// The first and the last word of a line.
std::pair<int, int> WordsOfLine(const Story& story, int line) {
  const auto words_above = [&](int limit) {
    const auto is_above = [&](const HiddenWord& word) { return word.hole.line < limit; };
    return static_cast<int>(std::ranges::count_if(story.words, is_above));
  };
  return {words_above(line), words_above(line + 1) - 1};
}

}  // namespace

bool MayChoose(const Pupil& pupil, int text, int title_count) {
  return pupil.points >= 0 || TimesDone(pupil, text) > 0 ||
         std::ranges::none_of(pupil.done, [&](int done) { return done < title_count; });
}

// The value falls each time the text is done: a word value of 100 and a multiplier of 3 give 300
// at first and 200 after one completion. It reads pupil_, not the parameter, which has been moved
// from by then.
Game::Game(Pupil pupil, int text, const Story& story, int value_multiplier)
    : pupil_(std::move(pupil)),
      text_(text),
      value_(Saturated(story.word_value * (value_multiplier - TimesDone(pupil_, text)))),
      found_(story.words.size()) {}

void Game::Buy(int price) {
  AddPoints(-price);
  spent_ = Saturated(spent_ + price);
}

void Game::CountRightWord(int word) {
  // A word found before earns nothing more, so the gain cannot be added twice.
  if (found_[word]) return;
  found_[word] = true;
  AddPoints(kRightWordPoints);
  if (!AllFound()) return;
  // With a value of 100 and 30 spent, this adds 70.
  AddPoints(Gain());
  if (TimesDone(pupil_, text_) == 0 && Count(pupil_.done) < kMostTitles) pupil_.done.push_back(text_);
}

void Game::CountWrongWord() { AddPoints(kWrongWordPoints); }

int Game::Gain() const { return std::max(value_ - spent_, 0); }

bool Game::AllFound() const { return std::ranges::count(found_, false) == 0; }

void Game::AddPoints(int points) { pupil_.points = Saturated(pupil_.points + points); }

int WordAfterKey(const Story& story, int word, Key key) {
  const int lines = Count(story.lines);
  const int line = story.words[word].hole.line;
  const auto [first, last] = WordsOfLine(story, line);
  const auto on_line = [&story, rank = word - first](int other) {
    const auto [from, to] = WordsOfLine(story, other);
    // Keeps the rank within the line, or takes the last word of a shorter one.
    return std::min(from + rank, to);
  };
  switch (key) {
    case Key::Space:
    // After the story's last word, it goes back to the first word of the same line, not of the
    // story.
    case Key::Right: return word + 1 < Count(story.words) ? word + 1 : first;
    case Key::Left: return std::max(word - 1, 0);
    case Key::Down: return on_line((line + 1) % lines);
    case Key::Up: return on_line((line + lines - 1) % lines);
    case Key::Home: return first;
    case Key::End: return last;
    default: return word;
  }
}

// The first test that fits wins, so a needless capital is reported even on a wholly different
// word. The answer must not be empty, since its first character is read at once.
Mistake MistakeIn(std::string_view typed, const HiddenWord& word) {
  if (IsCapital(typed.front()) && IsSmall(word.text.front())) return Mistake::NeedlessCapital;
  if (!Contains(typed, word.stem)) return Mistake::OtherWord;
  if (IsCapital(word.text.front()) && typed.substr(1) == word.text.substr(1)) return Mistake::MissingCapital;
  // An answer shorter than the ending is compared whole. For the ending "ent" of length 3,
  // "mangeant" gives "ant" and so a wrong ending.
  if (typed.substr(std::max(Length(typed) - word.ending_length, 0)) != word.ending) return Mistake::Ending;
  return Mistake::Spelling;
}

}  // namespace preau::storyindex
