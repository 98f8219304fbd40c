// Looking words up in the lexicon.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau::wordquiz {

/// Shows the words of a theme's lexicon, and the text of each one chosen, until the pupil goes back to the
/// game. `picture` is the screen plane that F1 shows.
void LEXIQUE(Machine& m, const std::string& base, std::string_view picture);

}  // namespace preau::wordquiz
