// This program's forms of the menu, the list chooser and the press-a-key line.
#pragma once

#include <string_view>

#include "toolkit/school/notice.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::reconstitution {

inline constexpr Ink kInk{kWhite, kBlue};
inline constexpr Ink kHeadingInk{kLightRed, kBlue};
inline constexpr Ink kPromptInk{kYellow, kBlue};
inline constexpr Ink kFrameInk{kLightGreen, kBlue};
inline constexpr Ink kMenuInk{kBlack, kCyan};

constexpr Framed DoubleFrame(Cols cols, Rows rows, Ink ink = kFrameInk) {
  return {{cols, rows}, ink, Frame::Double};
}

/// The press-a-key line of row 25, as an entry of a page.
constexpr KeyPrompt PressAnyKey(int col = 1, Ink ink = kPromptInk) {
  return {.at = {25, col}, .ink = ink, .text = "Pour continuer, appuie sur une touche.  ", .erasing_ink = ink};
}

inline constexpr Notices kNotices{
    .pupil = {.ink = kInk, .prompt = PressAnyKey()},
    .teacher = {.ink = kInk,
                .prompt = {.at = {25, 1}, .ink = kPromptInk, .text = "Pour continuer, appuyez sur une touche."}}};

/// The vertical menu, until Enter or Escape.
Choice MenuSelect(Machine& m, const TextMenu& menu, Frame style = Frame::Double, int selected = 0,
                  Colour frame_colour = kYellow);

/// Whether the pupil gives up. The screen is left as it was found.
bool ConfirmStop(Machine& m);

struct ListShape {
  /// What the list holds, for the message of `FitList`.
  std::string_view noun;
  int width;
  ColumnLayout layout;

  /// How many items the screen has room for.
  [[nodiscard]] constexpr int Capacity() const {
    return (kScreenColumns - layout.first.col + layout.pitch - width) / layout.pitch * layout.rows;
  }
};

/// How many of `count` items can be offered. If not all, says so on a screen of its own.
int FitList(Machine& m, const ListShape& shape, int count);

/// The chooser in columns, for a list that is not empty and fits. F1 ends it too.
Choice ShowTitleList(Machine& m, const ListShape& shape, Items items, int selected = 0);

}  // namespace preau::reconstitution
