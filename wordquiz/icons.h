// The cells of the grid screen.
#pragma once

#include "toolkit/platform/machine.h"
#include "wordquiz/board.h"

namespace preau::wordquiz {

/// Draws a cell: the icon of its game, or the mark of a cell that is done. A wall draws nothing.
void CARRE(Machine& m, Point corner, QuestionType state);

}  // namespace preau::wordquiz
