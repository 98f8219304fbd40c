// What the program's screens have in common: menu, press-a-key line, access code and background.
#pragma once

#include <string_view>

#include "toolkit/school/notice.h"
#include "toolkit/widgets/choice.h"

namespace preau::operations {

/// A framed menu of the graphics screen. Beyond twenty items it scrolls.
struct GraphicsMenu {
  Items items;
  /// The items' column, and the row above the first item.
  Cell origin;
  std::string_view title{};
  Colour frame = kLightCyan;
  int thickness = 3;
  Colour ink = kYellow;
  Colour highlight = kWhite;
};

/// Runs a menu that is not empty until Enter or Escape.
Choice AskMenu(Machine& m, const GraphicsMenu& menu, int selected = 0);

/// The press-a-key line, on the last row.
void CONTINUE(Machine& m, Colour colour = kWhite, int col = 2);

inline constexpr Notices kNotices{
    .pupil = {.prompt = {.at = {30, 2}, .ink = {kWhite}, .text = "Pour continuer, appuie sur une touche.  "}},
    .teacher = {.prompt = {.at = {30, 2}, .ink = {kWhite}, .text = "Pour continuer, appuyez sur une touche."}}};

/// On a screen of its own. A wrong code is refused without a word.
bool CheckAccessCode(Machine& m, std::string_view code);

/// Replaces the whole screen.
void LoadBackground(Machine& m);

}  // namespace preau::operations
