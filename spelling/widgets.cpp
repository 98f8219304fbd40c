/*
 * Sets the toolkit's menu and line editor to this program's keys, and draws the field that the
 * editor types over.
 */
#include "spelling/widgets.h"

#include "toolkit/widgets/editor.h"

namespace preau::spelling {

Choice MenuSelect(Machine& m, TextMenu menu, int selected) {
  menu.tags = false;
  menu.keys = {.letters = Letters::Ignored,
               .last_function_key = 0,
               .jumps = Jumps::PageUpAndDown,
               .polling = {.dropped_each_wait = 1, .stir = Stir::Yes, .characters_as_scan_codes = true}};
  return RunTextMenu(m, menu, selected);
}

std::optional<std::string> EditLine(Machine& m, Cell at, int longest, std::string_view accepted) {
  m.screen.Print(at.Down(1), Repeat('-', longest));
  m.screen.Print(at, Repeat(U'█'_cp, longest));
  // Editing starts at the cursor, which has to be back on the field's first block.
  m.screen.MoveTo(at);
  const auto [key, text] = EditAnswer(
      m, {.longest = longest, .accepted = accepted, .last_function_key = 0, .left_erases = false, .beeps = true});
  // An empty text is still an answer, distinct from Escape.
  return key == Key::Escape ? std::nullopt : std::optional(text);
}

}  // namespace preau::spelling
