/*
 * Draws the score box, key row, headings and help that the games share, and settles what help,
 * passing, the lexicon or a mistake does to the score. A game hands a request to AUTREREP,
 * directly or through PassOrLookUp and RefuseWithBeep, and acts on the Sequel it gets back. The
 * points live in Play, whose Add changes them without drawing, so a change shows once SSCORE runs.
 * Text is placed by row and column, boxes by pixel.
 */
#include "wordquiz/games/play.h"

#include "wordquiz/browser.h"

namespace preau::wordquiz {
namespace {

constexpr Ink kKeyInk{kLightRed};

void OnKeyRow(Machine& m, int col, std::string_view text, Ink ink = {kYellow}) {
  m.screen.Print({kKeyRow, col}, ink, text);
}

// The area is erased to the right edge of the screen, although the box ends just after the text,
// so that a longer help shown earlier leaves nothing behind. With `row` 12 the text lands on row
// 21.
void ShowHelp(Machine& m, int row, std::string_view text) {
  const Point top = CornerAfter({row + 7, 0});
  const Point bottom = CornerAfter({row + 10, Length(text) + 2});
  Erase(m, {top, {kPixelWidth - 1, bottom.y}});
  m.draw.Box({top, bottom}, kLightGreen);
  m.screen.Print({row + 9, 2}, {kWhite}, text);
}

/// Whether the pupil confirms passing. The question may cover a part of the game, which is put back.
bool PASSE(Machine& m, Cell at) {
  // The copy has to be taken before the erasing. Putting it back removes the question and its menu
  // after either answer.
  const Display before = m.screen.Copy();
  Erase(m, {CornerAfter(at), CornerAfter(at) + Point{160, 96}});
  ShowPage(m, {Ink{kWhite}, Block{at.row + 1, at.col + 2}, "Es-tu sûr(e) de"_cp, "vouloir passer?"});
  const bool sure = InsistOnMenu(m, {{"  N  O  N  ", "  O  U  I  "}, at.Down(3).Right(4), kCyan}) == 1;
  m.screen.Restore(before);
  return sure;
}

}  // namespace

void SSCORE(Machine& m, const Play& play) {
  const auto figures = [](int points) { return Padded(Pictured(points, "####"), 6); };
  m.draw.Box({{568, 368}, {632, 464}}, kMagenta);
  ShowPage(m, {Ink{kYellow}, Block{25, 73}, "SCORE", figures(play.points)});
  // A record of 0 leaves this part of the box out.
  if (play.record != 0) ShowPage(m, {Block{28, 73}, "RECORD", figures(play.record)});
}

void Score(Machine& m, Play& play, int gain) {
  play.Add(gain);
  SSCORE(m, play);
}

void TACTIV(Machine& m, KeyLine variant) {
  using enum KeyLine;
  // The full row comes first and the variants overwrite parts of it, so the columns used below
  // depend on this exact text: with its first letter in column 1, F1 falls in column 37, F2 in 53
  // and F3 in 67.
  OnKeyRow(m, 1, "Choix=   Début Fin Enter     Aide = F1  Tu passes = F2  Lexique = F3"_cp);
  OnKeyRow(m, 7, "↑↓ Début Fin Enter"_cp, kKeyInk);
  OnKeyRow(m, 37, "F1", kKeyInk);
  OnKeyRow(m, 53, "F2", kKeyInk);
  OnKeyRow(m, 67, "F3", kKeyInk);
  if (variant == MenuNoLexicon || variant == Calculation || variant == WritingNoLexicon) {
    // Twelve blanks from column 57 cover "Lexique = F3", which ends in column 68.
    OnKeyRow(m, 57, Blanks(12));
  }
  switch (variant) {
    case Menu:
    case MenuNoLexicon: return OnKeyRow(m, 30, Blanks(9));
    case NoChoice: return OnKeyRow(m, 1, Blanks(39));
    case HearAgain: OnKeyRow(m, 1, "Encore entendre = F1" + Blanks(18)); return OnKeyRow(m, 19, "F1", kKeyInk);
    case Calculation: OnKeyRow(m, 1, "Corr =" + Blanks(22)); return OnKeyRow(m, 8, "←"_cp, kKeyInk);
    case Scratching:
      OnKeyRow(m, 1, "Choix                Ecrire le mot");
      return OnKeyRow(m, 7, "← →      Enter"_cp, kKeyInk);
    case Writing:
    case WritingNoLexicon: OnKeyRow(m, 1, "Corr =" + Blanks(18)); return OnKeyRow(m, 7, "←"_cp, kKeyInk);
    case OneMoreLetter: return OnKeyRow(m, 1, " Tape le mot  - Encore une lettre");
    case OneMoreSlice: return OnKeyRow(m, 1, " Tape le mot  -  Voir une tranche");
  }
}

// Points are changed with Add alone, since the score is drawn once at the end for every action. A
// pupil who declines to pass gets GoOn, as after help or a mistake.
Sequel AUTREREP(Machine& m, Play& play, Action action, Cell at, std::string_view help) {
  Sequel sequel = Sequel::GoOn;
  switch (action) {
    case Action::Help:
      ShowHelp(m, at.row, help.empty() ? kNoHelp : help);
      play.Add(-1);
      break;
    case Action::Pass:
      if (PASSE(m, at)) sequel = Sequel::Passed;
      break;
    case Action::Lexicon:
      LEXIQUE(m, play.theme.base, play.picture);
      sequel = Sequel::Redraw;
      break;
    case Action::Wrong:
      play.Add(-2);
      NON(m, CornerAfter(at));
      break;
  }
  SSCORE(m, play);
  return sequel;
}

Sequel PassOrLookUp(Machine& m, Play& play, Key key, Cell at) {
  if (key != Key::F2 && key != Key::F3) return Sequel::GoOn;
  const Sequel sequel = AUTREREP(m, play, key == Key::F2 ? Action::Pass : Action::Lexicon, at);
  if (sequel == Sequel::Redraw) m.screen.Clear();
  return sequel;
}

void RefuseWithBeep(Machine& m, Play& play, Cell at) {
  m.speaker.Beep();
  Refuse(m, play, at);
}

void DrawHeading(Machine& m, int bottom, int title_col, std::string_view title) {
  // The top line of the band runs through the middle of text row 1, so the title has to be printed
  // after it.
  DrawBand(m, {8, bottom}, kLightRed);
  m.screen.Print({1, title_col}, {kLightRed}, title);
}

void DrawBand(Machine& m, Rows pixel_rows, Colour colour) {
  m.draw.Box({{0, pixel_rows.top}, {kPixelWidth - 1, pixel_rows.bottom}}, colour);
}

void ShowBanner(Machine& m, Rect box, Colour colour, Cell at, std::string_view text) {
  m.draw.FillBox(box, colour);
  m.screen.Print(at, {kYellow}, text);
}

std::string Ordinal(int index) { return std::to_string(index + 1) + (index == 0 ? "ère"_cp : "ème"_cp); }

void OfferRules(Machine& m, int title_col, std::string_view title, const std::function<void()>& show_rules) {
  const GraphicsMenu menu{{"   Déchiffrer le mot   "_cp, " Voir la règle  du jeu "_cp}, {4, 28}, kCyan};
  while (true) {
    // The page is drawn again on each round because the rules take over the screen. The first item
    // leaves the loop; the second shows the rules and comes back here.
    ShowPage(m, {Cleared{{kLightRed}}, Cell{1, title_col}, title});
    if (InsistOnMenu(m, menu) == 0) return m.screen.Clear();
    show_rules();
  }
}

}  // namespace preau::wordquiz
