// A pupil who works out every answer from the screen, with none of the program's own arithmetic.
#pragma once

#include <string>

#include "numeration/titles.h"
#include "toolkit/testing/player.h"

namespace preau::numeration {

/// The right answer to the question on the screen, in any exercise but the game.
std::string WorkOut(const Player& player, Exercise exercise);

/// Gives one right answer, or one wrong one. In the game, that is a whole series of guesses.
void AnswerRightly(Player& player, Exercise exercise);
void AnswerWrongly(Player& player, Exercise exercise);

/// The value of a number in French words.
double ValueOfWords(const std::string& words);

}  // namespace preau::numeration
