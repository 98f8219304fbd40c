// The menu and the key wait of the graphics screen.
#pragma once

#include "toolkit/school/notice.h"
#include "toolkit/widgets/menu.h"

namespace preau::storyindex {

struct Menu {
  Items items;
  /// The items' column, and the row one step above the first item.
  Cell origin;
  /// Of the box round the selection, in characters.
  int width;
  int step = 1;
  Colour colour = kLightCyan;
  Colour highlight = kYellow;
};

inline constexpr MenuKeys kMenuKeys{.letters = Letters::Beep, .last_function_key = 0, .polling = {}};

/// Draws the items and runs the key loop. Whatever key ends it, the selection stays highlighted.
Choice MenuSelect(Machine& m, const Menu& menu, int selected, const Navigator& navigate);
/// The same with the usual keys: only Enter and Escape end it.
Choice MenuSelect(Machine& m, const Menu& menu, int selected = 0);

/// Shows the press-a-key line and leaves it there.
void PressAnyKey(Machine& m, Cell at = {30, 1}, Colour colour = kYellow);

/// The notices say tu to a pupil and vous to the teacher, on the program's own press-a-key line.
inline constexpr KeyPrompt kNoticePrompt{
    .at = {30, 1}, .ink = {kYellow}, .text = "Pour continuer, pressez une touche."};
inline constexpr Notices kNotices{
    .pupil = {.prompt = {kNoticePrompt.at, kNoticePrompt.ink, "Pour continuer, presse une touche."}},
    .teacher = {.prompt = kNoticePrompt}};

}  // namespace preau::storyindex
