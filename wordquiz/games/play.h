// What all the games share: the points, the keys for help, passing and the lexicon, and parts of their screens.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/widgets/page.h"
#include "wordquiz/letters.h"
#include "wordquiz/question.h"
#include "wordquiz/widgets.h"

namespace preau::wordquiz {

/// A theme being played.
struct Play {
  const Theme& theme;
  int record;
  /// They may go below 0.
  int points;
  /// The screen plane of the theme's picture, without its colours.
  std::string picture = std::string(kPlaneBytes, '\0');

  void Add(int gain) { points = Saturated(points + gain); }
};

enum class Outcome {
  Found,   ///< The question's lexicon entry follows.
  Over,    ///< The cell is done, without that entry.
  Passed,  ///< The cell stays open.
};

/// Shows the score box.
void SSCORE(Machine& m, const Play& play);

/// Adds points, or takes some off, and shows the score.
void Score(Machine& m, Play& play, int gain);

/// What the bottom row offers, besides passing.
enum class KeyLine {
  Menu,
  MenuNoLexicon,
  NoChoice,
  HearAgain,
  Calculation,
  Scratching,
  Writing,
  WritingNoLexicon,
  OneMoreLetter,
  OneMoreSlice,
};

/// Shows the keys that can be used.
void TACTIV(Machine& m, KeyLine variant);

enum class Action {
  Help,     ///< Costs 1 point. The text shows nine rows below the place given.
  Pass,     ///< Asks whether the pupil is sure.
  Lexicon,  ///< Leaves the screen for the game to draw again.
  Wrong,    ///< Costs 2 points, on top of what the game takes.
};

enum class Sequel { GoOn, Passed, Redraw };

inline constexpr std::string_view kNoHelp = "Tu dois trouver sans aide.";

/// Serves anything but a right answer, then shows the score. What it draws starts just past the cell `at`.
Sequel AUTREREP(Machine& m, Play& play, Action action, Cell at, std::string_view help = {});

/// Serves F2 and F3; any other key does nothing. `Sequel::Redraw` comes with a cleared screen.
Sequel PassOrLookUp(Machine& m, Play& play, Key key, Cell at);

inline void Refuse(Machine& m, Play& play, Cell at) { AUTREREP(m, play, Action::Wrong, at); }
void RefuseWithBeep(Machine& m, Play& play, Cell at);

/// Frames the instructions at the top of the screen, down to the pixel row `bottom`, under the game's title.
void DrawHeading(Machine& m, int bottom, int title_col, std::string_view title);

/// A box across the screen, between two pixel rows.
void DrawBand(Machine& m, Rows pixel_rows, Colour colour);

/// A few words on a filled box.
void ShowBanner(Machine& m, Rect box, Colour colour, Cell at, std::string_view text);

/// "1ère", "2ème" and so on, for the letter at that index.
std::string Ordinal(int index);

/// The menu that opens a game whose rules are on a page of their own. It ends, on a cleared screen, when the
/// pupil wants to play.
void OfferRules(Machine& m, int title_col, std::string_view title, const std::function<void()>& show_rules);

/// Leaves the last answer on the screen for a moment.
inline Outcome Linger(Machine& m, Outcome outcome = Outcome::Found) {
  DELAI(m, kGlance);
  return outcome;
}

}  // namespace preau::wordquiz
