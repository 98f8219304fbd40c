// The games, one for each type of question.
#pragma once

#include "wordquiz/games/play.h"

namespace preau::wordquiz {

/// Plays the game of the question's type. A type without a game is over at once.
Outcome PlayGame(Machine& m, Play& play, const Question& question);

/// The questionnaires: one word too many, multiple choice, and the recapitulation.
Outcome KRVJ03(Machine& m, Play& play, const Question& question);
/// Hangman.
Outcome KRVJ05(Machine& m, Play& play, const Question& question);
/// Mixed letters.
Outcome KRVJ07(Machine& m, Play& play, const Question& question);
/// The vertical word, on the left or on the right.
Outcome KRVJ08(Machine& m, Play& play, const Question& question);
Outcome PlayMentalCalc(Machine& m, Play& play, const Question& question);
Outcome PlayScratch(Machine& m, Play& play, const Question& question);
Outcome PlayMusicCode(Machine& m, Play& play, const Question& question);
Outcome PlaySecretMessage(Machine& m, Play& play, const Question& question);
Outcome PlayLetterGrid(Machine& m, Play& play, const Question& question);
Outcome PlayBlinkingLetters(Machine& m, Play& play, const Question& question);
Outcome PlaySegments(Machine& m, Play& play, const Question& question);
Outcome PlayMixedSyllables(Machine& m, Play& play, const Question& question);
Outcome PlayMorse(Machine& m, Play& play, const Question& question);
Outcome PlayZigzag(Machine& m, Play& play, const Question& question);
Outcome PlayCatchLetters(Machine& m, Play& play, const Question& question);
Outcome PlayFraming(Machine& m, Play& play, const Question& question);
Outcome PlayTyping(Machine& m, Play& play, const Question& question);
Outcome PlaySieve(Machine& m, Play& play, const Question& question);
Outcome PlaySlicedWord(Machine& m, Play& play, const Question& question);

}  // namespace preau::wordquiz
