/*
 * Draws the right-hand panels and reads the pupil's answer there. `DrawPanels` lays down the
 * frames, and the other functions repaint inside them. Whether a message is up is recorded on the
 * screen alone: `ShowGameMessage` fills the box with a colour, `EditLine` blackens it at the next
 * key, and `LetMessageBeRead` looks at one pixel of it.
 */
#include "cabinet/panels.h"

#include <algorithm>
#include <vector>

#include "cabinet/game.h"
#include "toolkit/widgets/prompts.h"

namespace preau::cabinet {
namespace {

constexpr Cell kAnswerAt{12, 63};
constexpr int kLongestAnswer = 3;
constexpr Rect kMessageBox{{396, 122}, {634, 152}};
/// Every line of a message fills the box from side to side.
constexpr int kMessageWidth = 26;

std::vector<std::string> LinesOf(Message message, int value) {
  switch (message) {
    case Message::NoKeyNumber: return {"   Calcul juste, mais ce  ", " n'est pas un nombre-clé. "_cp};
    case Message::Wrong:
      return {"       Calcul faux        ",
              Padded("  Pénalités :"_cp + Number(value) + "point" + Plural(value) + ".", kMessageWidth)};
    case Message::Help: return {"      Demande d'aide :    ", "  Pénalité : 1 point.     "_cp};
    case Message::GaugeFull:
      return {" Le maximum des pénalités "_cp, "  est atteint. Un tiroir  ", "  se referme.             "};
    case Message::BombArmed:
      return {"La bombe est amorcée. Elle"_cp, " explosera à la prochaine "_cp, " erreur de calcul.        "};
    case Message::AllOpen: return {"  Tu as ouvert tous les   ", "  tiroirs. Bravo!!        "};
    case Message::LevelUp:
      return {"   Tu as été rapide. Tu   "_cp, "  pourras jouer au niveau ", "  supérieur.              "_cp};
    case Message::TooSlow:
      return {" Tu n'as pas été assez ra- "_cp, " pide. Tu ne joueras pas   ", " au niveau supérieur.      "_cp};
    case Message::AskStop: return {" Demande d'arrêt Oui / Non "_cp};
    case Message::TimeOver:
      return {" Le temps est écoulé. Mais "_cp, " tu peux continuer. Sinon, ", " touche ESC.               "};
    case Message::TimeLeft: break;
  }
  // The singular serves for 0 and 1, as French has it.
  return {" Il te reste" + Number(value) + "seconde" + (value > 1 ? "s." : ".")};
}

/// The bomb's clock. It sounds while the keyboard is watched, so it never holds a key up.
class Ticker {
 public:
  explicit Ticker(Machine& m) : m_(m), next_(m.clock.Now() + kPeriod) {}

  Key WaitForKey() {
    while (true) {
      // A key comes back at once; if none has come by `next_`, the tick sounds. The deadline
      // outlives the call, so typing does not put the tick off.
      if (const std::optional<Key> key = m_.keyboard.WaitUntil(next_)) return *key;
      m_.speaker.StartTone(70, 0.03 * kTick);
      // Counted from now, so a late tick is not followed by a burst to catch up.
      next_ = m_.clock.Now() + kPeriod;
    }
  }

 private:
  static constexpr Seconds kPeriod = 1s;
  Machine& m_;
  Seconds next_;
};

}  // namespace

void DrawPanels(Machine& m, int level) {
  m.draw.Line({0, 176}, {639, 176}, kWhite);
  m.draw.Box({{386, 0}, {639, 176}}, kWhite);
  m.draw.Box({{386, 64}, {639, 100}}, kWhite);
  m.draw.Box({{386, 120}, {639, 176}}, kWhite);
  m.draw.Line({386, 160}, {639, 160}, kWhite);
  m.screen.Print({24, 70}, {kWhite}, "Niveau" + Number(level));
  m.draw.Box({{536, 180}, {639, 194}}, kLightRed);
  m.screen.Print({22, 51}, "F6=Temps  ESC=Arrêt"_cp);
  // Printed without a place, this goes on where the line before it stopped.
  if (LevelOf(level).hides_number) m.screen.Print("  F4=Aide");
}

// Not `EditAnswer`: that one can neither tick nor clear the message at the first key.
Answer EditLine(Machine& m, bool armed) {
  m.screen.Print({10, 53}, {kWhite}, "Quel nombre essaies-tu ?");
  m.draw.FillBox({{480, 86}, {544, 97}}, kGreen);
  m.screen.Print(kAnswerAt, "?");
  // Back onto the question mark, which the first digit then covers.
  m.screen.MoveTo(kAnswerAt);
  constexpr EditorRules kRules{.longest = kLongestAnswer, .accepted = "0123456789", .left_erases = false};
  Ticker ticker(m);
  return EditAnswer(m, kRules, [&] {
    while (true) {
      const Key key = armed ? ticker.WaitForKey() : m.keyboard.Wait();
      // Even a key that is then ignored clears the message.
      ClearMessage(m);
      // Function keys other than F4 and F6 are swallowed here and never reach `EditAnswer`.
      if (FunctionNumber(key) == 0 || key == Key::F4 || key == Key::F6) return key;
    }
  });
}

void ShowPenalties(Machine& m, int penalties) {
  constexpr Rect kBar{{480, 105}, {600, 115}};
  constexpr int kPointWidth = 10;
  m.screen.Print({14, 50}, {kWhite}, "Pénalités"_cp);
  m.draw.Box({kBar.from + Point{-1, -1}, kBar.to + Point{1, 1}}, kLightMagenta);
  // Blackened first, because the gauge can also go down.
  m.draw.FillBox(kBar, kBlack);
  // Twelve points of 10 pixels fill the bar's 120: 5 points reach x = 530, and 14 are drawn as 12.
  m.draw.FillBox({kBar.from, {kBar.from.x + kPointWidth * std::min(penalties, kFullGauge), kBar.to.y}}, kLightRed);
  for (int point = 0; point <= kFullGauge; ++point) {
    const Point mark = kBar.from + Point{kPointWidth * point - 1, -3};
    m.draw.Line(mark, mark + Point{0, 1}, kLightMagenta);
  }
}

void ShowGameMessage(Machine& m, Message message, int value) {
  // The box has room for three lines: text rows 17 to 19 end at y = 151, just inside it.
  m.draw.FillBox(kMessageBox, ColourOf(static_cast<int>(message)));
  Cell at{17, 52};
  for (const std::string& line : LinesOf(message, value)) {
    m.screen.Print(at, {kWhite}, line);
    ++at.row;
  }
}

void ClearMessage(Machine& m) { m.draw.FillBox(kMessageBox, kBlack); }

void LetMessageBeRead(Machine& m) {
  // The text starts at x = 408, clear of this corner, which therefore keeps the box's own colour.
  // Black means no message, so no `Message` may take black's number.
  if (m.draw.ColourAt(kMessageBox.from) == kBlack) return;
  DELAI(m, 2 * kGlance);
  // Everything typed meanwhile goes: the tail of a number would count as a wrong result.
  m.keyboard.DropAll();
}

}  // namespace preau::cabinet
