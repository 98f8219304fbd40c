// The theme's picture, and the questions about it.
#pragma once

#include "wordquiz/games/play.h"

namespace preau::wordquiz {

/// Shows the picture with its captions until a key, and keeps it in `play` for the rest of the theme.
void PresentPicture(Machine& m, Play& play);

/// Does nothing for a question that has none.
void AskPictureQuestion(Machine& m, Play& play, const PictureQuestion& question);

}  // namespace preau::wordquiz
