// The key loop of the games where a word is found one letter after the other.
#pragma once

#include "wordquiz/games/play.h"

namespace preau::wordquiz {

class LetterGame {
 public:
  virtual ~LetterGame() = default;

  Outcome Run();

 protected:
  /// `pass_at` is where the pupil is asked to confirm passing.
  LetterGame(Machine& m, Play& play, const Question& question, std::string word, Cell pass_at);

  /// Everything that comes before the first letter.
  virtual void Open() = 0;
  /// Draws the game again, on the cleared screen that the lexicon leaves.
  virtual void Redraw() = 0;
  /// Before each letter, and after `Redraw`.
  virtual void Announce() {}
  /// Waits for a key.
  virtual Key Ask() = 0;
  /// Scores a capital. Whether it was one more letter of the word.
  virtual bool Try(char letter) = 0;
  /// Serves F1. Whether the game goes on.
  virtual bool Help() { return true; }
  /// After the last letter.
  virtual void Close() { Linger(m_); }

  /// One key, a letter as its capital, with the caret at that place.
  Key ReadKey(Cell caret);

  [[nodiscard]] int Size() const { return Length(word_); }
  /// How many letters are found.
  [[nodiscard]] int Found() const { return found_; }
  /// For a word that is found from left to right: the next letter, and those before it.
  [[nodiscard]] char Sought() const { return word_[found_]; }
  [[nodiscard]] std::string Beginning() const { return Left(word_, found_); }

  Machine& m_;
  Play& play_;
  const Question& question_;
  const std::string word_;

 private:
  Cell pass_at_;
  int found_ = 0;
};

}  // namespace preau::wordquiz
