// What the sieve and the sliced word share: the word is typed from left to right under clues that cost points.
#pragma once

#include "wordquiz/games/letter_game.h"

namespace preau::wordquiz {

class GuessingGame : public LetterGame {
 protected:
  static constexpr int kCluePrice = 5;

  /// `left` is the pixel column of the first letter.
  GuessingGame(Machine& m, Play& play, const Question& question, int left, KeyLine keys)
      : LetterGame(m, play, question, question.Word(), {22, 10}),
        typed_row_{{left, 180}, 47, {2, kLightGreen, kBrown}},
        keys_(keys) {}

  const LetterRow typed_row_;

 private:
  Key Ask() final {
    TACTIV(m_, keys_);
    SSCORE(m_, play_);
    return ReadKey({14, 40});
  }

  bool Try(char letter) final {
    if (letter != Sought()) {
      NON(m_, {100, 250});
      m_.speaker.Beep();
      Score(m_, play_, -5);
      return false;
    }
    Score(m_, play_, 5);
    typed_row_.Draw(m_, Found(), letter);
    return true;
  }

  void Close() final { CONTINUE(m_, kLightGreen); }

  KeyLine keys_;
};

}  // namespace preau::wordquiz
