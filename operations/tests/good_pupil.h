// A pupil who reads the big digits off the screen and works the calculation out unaided.
#pragma once

#include <string>
#include <vector>

#include "toolkit/testing/player.h"

namespace preau::operations {

/// The question on show. A character whose pixels are not those of the font reads as '?'.
std::string ReadQuestion(const Player& player);

std::vector<double> OperandsOf(const std::string& question);
/// The result to six places at most, with a comma.
std::string WorkOut(const std::string& question);

inline std::string RightAnswer(const Player& player) { return WorkOut(ReadQuestion(player)); }

inline void AnswerRightly(Player& player, int count) {
  for (int i = 0; i < count; ++i) player.Enter(RightAnswer(player));
}

}  // namespace preau::operations
