/*
 * Runs the key loop: announce the letter, ask for a key, serve help, passing or the lexicon, then
 * try a capital. A wrong key leads to another `Ask` without a new announcement; a hit or a redraw
 * brings one. An empty word goes straight to `Close` and counts as found.
 */
#include "wordquiz/games/letter_game.h"

#include <utility>

namespace preau::wordquiz {

LetterGame::LetterGame(Machine& m, Play& play, const Question& question, std::string word, Cell pass_at)
    : m_(m), play_(play), question_(question), word_(std::move(word)), pass_at_(pass_at) {}

Outcome LetterGame::Run() {
  Open();
  for (bool announced = false; found_ < Size();) {
    if (!std::exchange(announced, true)) Announce();
    const Key key = Ask();
    if (key == Key::F1 && !Help()) return Outcome::Over;
    const Sequel sequel = PassOrLookUp(m_, play_, key, pass_at_);
    if (sequel == Sequel::Passed) return Outcome::Passed;
    if (sequel == Sequel::Redraw) {
      Redraw();
      announced = false;
    } else if (const char letter = Upper(CharacterOf(key)); IsCapital(letter) && Try(letter)) {
      // Raised after `Try`, so that inside it `Found` is still the index of the letter just hit.
      ++found_;
      announced = false;
    }
  }
  Close();
  return Outcome::Found;
}

Key LetterGame::ReadKey(Cell caret) {
  m_.screen.MoveTo(caret);
  return PRISEREP(m_, Entry::SingleKey).key;
}

}  // namespace preau::wordquiz
