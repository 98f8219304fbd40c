// The three phases of an exercise, and what their screens share.
#pragma once

#include "dictation/card.h"
#include "dictation/text.h"
#include "toolkit/platform/machine.h"

namespace preau::dictation {

/// One run through a text.
struct Run {
  const Text& text;
  PupilCard& card;
  /// Wrong choices, wrong words and revealed letters.
  int difficulties = 0;
};

enum class Outcome { Done, Left };

/// Shows the text and, if it has erased words, lets the pupil read it beside its homophones.
void ShowTextPhase(Machine& m, const Text& text);

/// Counts the errors on the card, without saving it.
Outcome AskEndings(Machine& m, Run& run);

Outcome RewriteErasedWords(Machine& m, Run& run);
/// Whether the field of an erased word takes this character.
bool CanBeTyped(char character);

/// Leaves the plain ink in force.
void ShowDifficultyCount(Machine& m, const Run& run);
void AddDifficulty(Machine& m, Run& run);

void ClearBelowText(Machine& m, const Text& text);

}  // namespace preau::dictation
