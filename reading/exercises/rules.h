// What each exercise makes of a sentence, at a level from 1 to 9. On a poor sentence or word bank, a draw takes
// what there is.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reading/card.h"
#include "reading/layout.h"
#include "toolkit/platform/random.h"

namespace preau::reading {

using Words = std::vector<std::string>;

/// One value for each level.
template <typename T>
struct ByLevel {
  std::array<T, kTopLevel> values;

  constexpr T operator[](int level) const { return values[level - 1]; }
};

struct DrawnSentence {
  int index;
  std::string text;
};

/// The sentences that a run has not used yet.
class Deck {
 public:
  explicit Deck(const Series& series);

  /// Draws a sentence and one of its wordings: the next of a story, any one otherwise. Where it can, it avoids
  /// one that begins with the same three characters as one of `unlike`. The deck must not be empty.
  DrawnSentence TIRAGEPH(Random& random, const std::vector<DrawnSentence>& unlike = {});
  void PutBack(const DrawnSentence& sentence) { left_.push_back(sentence.index); }

 private:
  const Series& series_;
  std::vector<int> left_;
};

/// The groups of words that show a sentence to be rebuilt.
Words Groups(const Words& words, int level);

/// The longest words of a sentence to be finished, without their punctuation.
Words Clues(const Words& words, int level);
/// The right word among words of the bank.
Words ChoiceList(const std::string& right, const Words& bank, int level, Random& random);

/// The words to be typed, from left to right and without their punctuation.
std::vector<Word> ErasedWords(const std::vector<Word>& words, int level);

/// The words of each piece to be flashed.
std::vector<Words> Pieces(const Words& words, int level);
/// Stars for the letters.
std::string Starred(std::string text);

struct CodedLetter {
  char letter;
  char symbol;
};
/// Vowels first.
std::vector<CodedLetter> Cipher(std::string_view sentence, int level, Random& random);

struct MixedSentence {
  /// One for each word of the sentence; with an intruder, one more.
  Words shown;
  /// The words that may have moved, the intruder included.
  Words choices;
};
bool HasIntruder(int level);
MixedSentence MixWords(const Words& words, const Words& bank, int level, Random& random);

/// The right answer among wrong ones.
Words OfferedAnswers(const Question& question, int level, Random& random);

}  // namespace preau::reading
