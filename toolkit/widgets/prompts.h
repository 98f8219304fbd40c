// Waiting for a key, or for some time.
#pragma once

#include <initializer_list>
#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau {

/// A press-a-key line: shown, waited on, then blanked.
struct KeyPrompt {
  Cell at;
  Ink ink;
  std::string_view text = "Pour continuer, appuyez sur une touche.";
  /// How many blanks erase the line, and in which ink. That ink stays in force.
  int erased = 39;
  Ink erasing_ink = ink.Hidden();
  Stir stir = Stir::No;
};

/// Gives back the key. One that was already waiting ends the wait at once.
Key AwaitPrompt(Machine& m, const KeyPrompt& prompt);

/// The standard press-a-key line. It leaves the ink's background on itself in force.
inline void CONTINUE(Machine& m, Cell at, Ink ink) { AwaitPrompt(m, {at, ink}); }

/// Shows `text` at the start of row 25, in the ink in force, and leaves it there. Enter does not end the wait.
void PauseForKey(Machine& m, std::string_view text);

/// Ignores every other key. A small letter counts as its capital, and is given back as that.
/// A digit asked for is also read by the place of its key on the digit row.
Key AwaitOneOf(Machine& m, std::initializer_list<Key> keys);

/// Lets time pass. Keys pressed meanwhile stay waiting.
inline void DELAI(Machine& m, Seconds length) { m.clock.Wait(length); }

/// Long enough to take in a few words that nothing else keeps on the screen.
inline constexpr Seconds kGlance = 0.8s;

}  // namespace preau
