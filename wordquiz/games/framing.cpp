// Each letter is hemmed in between two bounds, which close in at every proposal.
#include <array>

#include "wordquiz/games/games.h"
#include "wordquiz/games/letter_game.h"

namespace preau::wordquiz {
namespace {

// State of the letter being sought. A blank in `too_low` or `too_high` means that no proposal has
// fallen outside on that side yet, and `middle` stays a question mark until the hit.
struct Bracket {
  char lower = 'A';
  char upper = 'Z';
  char middle = '?';
  /// The last proposals that fell outside.
  char too_low = ' ';
  char too_high = ' ';
};

// Nine cells 46 pixels apart, from column 23 to 23 + 46 * 8 = 391: outsider, sign, bound, sign,
// middle, then the mirror of these. The colours follow the same symmetry.
void DrawBracket(Machine& m, const Bracket& bracket) {
  constexpr std::array kColours{kLightRed,     kLightMagenta, kLightGreen,   kLightMagenta, kYellow,
                                kLightMagenta, kLightGreen,   kLightMagenta, kLightRed};
  // A side without an outsider gets no sign either, so a fresh row reads A < ? < Z.
  const auto sign = [](char outsider) { return outsider == ' ' ? ' ' : '<'; };
  const std::array cells{bracket.too_low, sign(bracket.too_low),  bracket.lower,   '<', bracket.middle, '<',
                         bracket.upper,   sign(bracket.too_high), bracket.too_high};
  for (int i = 0; i < Count(cells); ++i) LETTRES(m, cells[i], {23 + 46 * i, 230}, {2, kColours[i]});
}

void ShowRules(Machine& m) {
  ShowPage(m, {Cleared{{kLightRed}}, " ENCADREMENT - REGLE DU JEU", "", Ink{kWhite},
               " Tu devras déchiffrer le mot lettre par  lettre."_cp, "",
               " Imagine qu'une lettre à trouver soit E. Je te fournirai l'indice suivant :"_cp, Cell{12, 1},
               " Cela veut dire que la lettre à trouver  est entre B et J."_cp, Cell{9, 31}, Ink{kYellow},
               "  B  <  ?  <  J  ", Cell{15, 1}, Ink{kLightGreen}, " Si tu te trompes, je t'aiderai."});
  m.draw.Box({{208, 112}, {400, 152}}, kLightGreen);
  CONTINUE(m);
}

class Framing final : public LetterGame {
 public:
  Framing(Machine& m, Play& play, const Question& question)
      : LetterGame(m, play, question, question.Word(), {22, 10}) {}

 private:
  void Open() override {
    OfferRules(m_, 33, " ENCADREMENT ", [&] { ShowRules(m_); });
    Redraw();
  }

  void Redraw() override {
    PrintWrapped(m_, {3, 2}, {kWhite}, question_.definition);
    DrawHeading(m_, 132, 26, " ENCADREMENT ");
    m_.screen.Print({kYellow}, " MOT A TROUVER");
    SSCORE(m_, play_);
    TACTIV(m_, KeyLine::NoChoice);
    m_.draw.Box({{0, 184}, {470, 340}}, kLightGreen);
    found_row_.Draw(m_, Beginning() + Repeat(kHidden, Size() - Found()));
  }

  Key Ask() override {
    m_.screen.Print({12, 17}, {kYellow}, " RECHERCHE DE LA LETTRE No" + Number(Found() + 1));
    m_.screen.Print({13, 6}, {kWhite}, "Propose une lettre située entre les lettres vertes"_cp);
    DrawBracket(m_, bracket_);
    const Key key = ReadKey({17, 29});
    // The notice about the green letters stays up until the next key, and goes before `Try` can
    // print another.
    Erase(m_, {{68, 280}, {351, 330}});
    return key;
  }

  // The hit comes first: A and Z are bounds from the start, and may be the letter sought.
  bool Try(char letter) override {
    if (letter == Sought()) {
      Hit();
      return true;
    }
    // Naming a bound tells nothing new: it costs no points and leaves the bracket as it is.
    if (letter == bracket_.lower || letter == bracket_.upper) {
      m_.speaker.Beep();
      m_.screen.Print({20, 10}, {kLightRed}, " Ne propose pas les lettres vertes.");
    } else if (letter < bracket_.lower || letter > bracket_.upper) {
      // Outside the bounds, the letter is kept for display and the bounds stay put: between B and
      // J, a K becomes `too_high` and replaces the one before it.
      play_.Add(-3);
      RefuseWithBeep(m_, play_, {24, 10});
      (letter < bracket_.lower ? bracket_.too_low : bracket_.too_high) = letter;
    } else {
      (Code(letter) < Code(Sought()) ? bracket_.lower : bracket_.upper) = letter;
      // Narrowing still costs one point. With E sought between A and Z, J becomes the upper bound,
      // then B the lower one.
      Score(m_, play_, -1);
    }
    return false;
  }

  // Takes the place of the base class's `Linger`, as `Hit` already pauses after the last letter.
  void Close() override {}

  // Called before `Run` raises the count, so `Sought` is still this letter and `Found` its cell.
  void Hit() {
    bracket_.middle = Sought();
    DrawBracket(m_, bracket_);
    found_row_.Draw(m_, Found(), Sought());
    Score(m_, play_, 10);
    DELAI(m_, 1s);
    // The next letter starts again from A and Z with no outsiders; the reset has to wait until the
    // hit has been shown.
    bracket_ = {};
  }

  const LetterRow found_row_{{CentredX(46 * Size()), 96}, 46, {2, kBlack, kYellow}};
  Bracket bracket_;
};

}  // namespace

Outcome PlayFraming(Machine& m, Play& play, const Question& question) { return Framing(m, play, question).Run(); }

}  // namespace preau::wordquiz
