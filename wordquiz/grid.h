// The grid screen, and what happens when a cell is opened.
#pragma once

#include "wordquiz/games/play.h"

namespace preau::wordquiz {

/// From the theme's picture to its recapitulation, or until the pupil stops.
void PlayTheme(Machine& m, Play& play, Board& board);

}  // namespace preau::wordquiz
