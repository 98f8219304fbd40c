// The colours, menu, key line and text entry that all the program's screens share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/school/notice.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/prompts.h"

namespace preau::spelling {

inline constexpr Ink kWhiteInk{kWhite, kBlue};
inline constexpr Ink kYellowInk{kYellow, kBlue};
inline constexpr Ink kRedInk{kLightRed, kBlue};

inline constexpr const char* kSubtitle = " Orthographe dans la phrase ";

inline constexpr KeyPrompt kKeyLine{.at = {25, 2},
                                    .ink = {kBlue, kGrey},
                                    .text = " Pour continuer, pressez une touche.",
                                    .erased = 60,
                                    .erasing_ink = kWhiteInk,
                                    .stir = Stir::Yes};

inline Key PressAnyKey(Machine& m) { return AwaitPrompt(m, kKeyLine); }

/// The same line, said to a pupil.
inline constexpr KeyPrompt kPupilKeyLine = [] {
  KeyPrompt line = kKeyLine;
  line.text = " Pour continuer, appuie sur une touche.";
  return line;
}();

/// The notices say tu to a pupil and vous to the teacher, on the program's own press-a-key line.
inline constexpr Notices kNotices{.pupil = {.ink = kWhiteInk, .prompt = kPupilKeyLine},
                                  .teacher = {.ink = kWhiteInk, .prompt = kKeyLine}};

inline void ClearRect(Machine& m, Area area, Colour background) { EFFACE(m, area, {kYellow, background}); }

/// A menu without tags or frame, up to Enter or Escape, whatever `menu` says of tags and keys.
Choice MenuSelect(Machine& m, TextMenu menu, int selected = 0);

inline constexpr std::string_view kDigits = "0123456789";

/// A short text, typed over blocks in the ink in force. Nothing on Escape. Only the characters of `accepted` are
/// taken, or every one when it is empty; a field of digits takes the digit row by the keys' places.
std::optional<std::string> EditLine(Machine& m, Cell at, int longest, std::string_view accepted = {});

}  // namespace preau::spelling
