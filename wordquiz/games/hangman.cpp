// Letters are tried in any order; each right one fills one cell.
#include "wordquiz/games/games.h"
#include "wordquiz/games/letter_game.h"

namespace preau::wordquiz {
namespace {

// Uses the base class's count of hits but not `Sought` or `Beginning`, which suppose a word found
// from left to right; `shown_` records which cells are filled.
class Hangman final : public LetterGame {
 public:
  Hangman(Machine& m, Play& play, const Question& question)
      : LetterGame(m, play, question, question.Word(), {18, 10}) {}

 private:
  void Open() override { Redraw(); }

  void Redraw() override {
    ShowPage(m_, {Cleared{{kWhite}}, Cell{2, 2},
                  "   Chaque case contient une lettre que tu devras trouver. Essaie les lettres",
                  "   une par une. Je te dirai si elles sont dans le mot et où elles sont."_cp, Cell{7, 1},
                  Ink{kYellow}, "Définition du mot à trouver : "_cp});
    DrawHeading(m_, 64, 31, " JEU   DU   PENDU ");
    PrintWrapped(m_, {8, 1}, {kLightCyan}, question_.definition);
    SSCORE(m_, play_);
    TACTIV(m_, KeyLine::NoChoice);
    DrawCells(kLightCyan);
  }

  Key Ask() override {
    m_.screen.Print({16, 2}, {kWhite}, "Tape la lettre que tu veux essayer.");
    m_.draw.Box({{0, 212}, {304, 304}}, kCyan);
    const Key key = ReadKey({18, 19});
    // Takes away the prompt as well as the last verdict, which is why `Ask` prints the prompt at
    // each call.
    Erase(m_, {{0, 212}, {450, 384}});
    return key;
  }

  // Fills one cell at a call, the first hidden one with this letter. In ELLE the first E fills
  // cell 0, the second fills cell 3, and a third is refused as used up.
  bool Try(char letter) override {
    for (int i = 0; i < Size(); ++i) {
      if (word_[i] != letter || shown_[i] != kHidden) continue;
      shown_[i] = letter;
      DrawCells(kYellow);
      Score(m_, play_, 5);
      return true;
    }
    // No hidden cell took the letter: either its cells are all filled or the word lacks it. Both
    // cost two points, but the message differs.
    const bool used_up = Contains(word_, letter);
    m_.speaker.Beep();
    m_.draw.FillBox({{0, 336}, {288, 384}}, used_up ? kLightMagenta : kLightRed);
    m_.screen.Print({23, 2}, {kWhite}, used_up ? "Plus de " : "Pas de ");
    m_.screen.Print({kYellow}, Repeat(letter, 1) + " dans le mot à trouver."_cp);
    Score(m_, play_, -2);
    return false;
  }

  void DrawCells(Colour letters) {
    LetterRow row{{CentredX(43 * Size()), 176}, 47, {2, letters, kBlue}};
    for (int i = 0; i < Size(); ++i) {
      // Hidden cells keep their own colour, so a hit turns the found letters yellow without
      // touching the rest.
      row.style.colour = shown_[i] == kHidden ? kLightCyan : letters;
      row.Draw(m_, i, shown_[i]);
    }
  }

  std::string shown_ = Repeat(kHidden, Size());
};

}  // namespace

Outcome KRVJ05(Machine& m, Play& play, const Question& question) { return Hangman(m, play, question).Run(); }

}  // namespace preau::wordquiz
