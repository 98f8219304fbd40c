// The panels written in the drawn fonts.
#pragma once

#include <optional>

#include "toolkit/platform/machine.h"

namespace preau::operations {

void DrawTitlePanel(Machine& m);

/// The foot of the series' screen. A custom operation has no level.
void DrawScorePanel(Machine& m, std::optional<int> level, int score, int record);

/// Redraws the series' points and the pupil's score.
void SCORE(Machine& m, int points, int score);

/// Fills the cell of one calculation, counted from 0, with its points and their gauge.
void CHIFSCOR(Machine& m, int place, int points);

}  // namespace preau::operations
