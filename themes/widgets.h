// This program's own menus, prompts and big words.
#pragma once

#include "themes/theme.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::themes {

inline constexpr Ink kPlainInk{kWhite, kBlue};
inline constexpr Ink kYellowInk{kYellow, kBlue};
inline constexpr Ink kRedInk{kLightRed, kBlue};
inline constexpr Ink kGreenInk{kLightGreen, kBlue};
inline constexpr Ink kCyanInk{kLightCyan, kBlue};
inline constexpr Ink kPanelInk{kBlack, kCyan};

/// The press-a-key line, in white: on grey, where white hardly shows, in dark grey.
constexpr KeyPrompt PressAnyKey(Colour background) {
  return {{kScreenRows, 1},
          {background == kGrey ? kDarkGrey : kWhite, background},
          " Pour continuer, appuie sur une touche.  "};
}

inline constexpr Notices kNotices{
    .pupil = {.ink = kPlainInk, .prompt = PressAnyKey(kBlue)},
    .teacher = {.ink = kPlainInk,
                .prompt = {{kScreenRows, 1}, {kWhite, kBlue}, " Pour continuer, appuyez sur une touche.  "}}};

struct Menu {
  Items items;
  /// Where the first item stands.
  Cell first;
  Ink ink;
  int step = 1;
  bool tags = false;
};

/// The letter-key menu, with no frame. It drops a key typed ahead.
Choice MenuSelect(Machine& m, const Menu& menu, int selected = 0);

/// `MenuSelect` until Enter or Escape.
Choice SelectOrLeave(Machine& m, const Menu& menu, int selected = 0);

/// `MenuSelect` until Enter.
int SelectItem(Machine& m, const Menu& menu);

/// One of up to 40 items, in two columns.
Choice ChooseInColumns(Machine& m, const Items& items);

/// These three put back what they covered: a long sentence may run under them.
void ShowBigYes(Machine& m, Cell at);
void ShowBigNo(Machine& m, Cell at, Ink ink = kYellowInk);
/// Whether the pupil really wants to stop.
bool ConfirmStop(Machine& m, Cell at);

}  // namespace preau::themes
