// The press-a-key line, the menu and the drawn digits that the three games share.
#pragma once

#include <string_view>

#include "toolkit/widgets/glyphs.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/prompts.h"

namespace preau::mentalgames {

inline constexpr std::string_view kMenuTitle = "VOTRE  CHOIX";
inline constexpr Cell kMenuOrigin{8, 25};
inline constexpr std::string_view kShortPrompt = "Une touche pour continuer.";

inline void PressAnyKey(Machine& m, Cell at, Ink ink) { CONTINUE(m, at, ink); }

/// The menu in its titled frame, until Enter or Escape.
Choice MenuSelect(Machine& m, std::string_view title, TextMenu menu, int selected = 0);

/// Draws a digit, ':' or 'x' in a cell of 7 by 7 units. Any other character only clears the cell.
void DrawDigitGlyph(Machine& m, char character, Point at, GlyphStyle style);

}  // namespace preau::mentalgames
