// How the status of a theme is shown.
#pragma once

#include "themes/classroom.h"
#include "themes/widgets.h"

namespace preau::themes {

// The two texts are separate because they can differ by more than padding: Passed has "réussi" on
// screen and "réussite" on paper.
struct StatusLook {
  Ink ink;
  std::string_view on_screen;
  std::string_view on_paper;
};

constexpr StatusLook LookOf(ThemeStatus status) {
  switch (status) {
    case ThemeStatus::ToRedo: return {kRedInk, "à refaire   "_cp, "à refaire"_cp};
    case ThemeStatus::Abandoned: return {kCyanInk, "abandon   ", "abandon"};
    case ThemeStatus::Passed: return {kGreenInk, "réussi    "_cp, "réussite"_cp};
    case ThemeStatus::Started: break;
  }
  // Started leaves the switch by its break and looks like a theme not done, with nothing to put on
  // paper.
  return {{kGrey, kBlue}, "pas fait", ""};
}

}  // namespace preau::themes
