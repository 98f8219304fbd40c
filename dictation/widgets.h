// The program's own forms of the menus, choosers and key prompts.
#pragma once

#include <vector>

#include "toolkit/school/notice.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/prompts.h"

namespace preau::dictation {

constexpr KeyPrompt KeyLineOn(Colour background) {
  const Ink ink{kWhite, background};
  return {.at = {25, 2},
          .ink = ink,
          .text = "Pour continuer, appuie sur une touche.",
          .erased = 40,
          .erasing_ink = ink};
}

inline void PressAnyKey(Machine& m, Colour background = kBlack) { AwaitPrompt(m, KeyLineOn(background)); }

inline constexpr Notices kNotices{
    .pupil = {.prompt = KeyLineOn(kBlack)},
    .teacher = {.prompt = {.at = {25, 2}, .ink = {kWhite}, .text = "Pour continuer, appuyez sur une touche."}}};

/// The prompt of the exercise screens, in the ink in force. Enter does not end it.
void PauseForKey(Machine& m);

struct Menu {
  Items items;
  Cell first_item;
  Ink ink;
  Colour frame_colour;
  Frame frame = Frame::Single;
};

/// Runs until Enter or Escape.
Choice MenuSelect(Machine& m, const Menu& menu, int selected = 0);

struct ColouredItem {
  std::string text;
  Colour colour;
};

/// Two columns, `pitch` apart, of items shown between blanks. The first one takes the odd item.
Choice ChooseInColumns(Machine& m, const std::vector<ColouredItem>& items, Cell first_item, int pitch);

/// Columns of twenty names, from the top of the screen.
Choice ChoosePupil(Machine& m, const Items& names);

/// Whether the pupil really wants to stop. The screen is left as it was.
bool ConfirmStop(Machine& m);

}  // namespace preau::dictation
