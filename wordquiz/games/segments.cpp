// Each letter is a line, as long as the letter is far into the alphabet.
#include "wordquiz/games/games.h"
#include "wordquiz/games/letter_game.h"

namespace preau::wordquiz {
namespace {

// Try puts the letter in place of the middle character, and any difference from this text marks a
// square as filled.
constexpr const char* kEmptySquare = " █ "_cp;

std::string Segment(int length) { return Repeat(U'─'_cp, length); }

// The pupil first picks a position in Ask, and Try then judges the letter against that position
// alone, even if it occurs elsewhere in the word.
class Segments final : public LetterGame {
 public:
  Segments(Machine& m, Play& play, const Question& question)
      : LetterGame(m, play, question, question.Word(), {10, 59}) {}

 private:
  void Open() override {
    ShowPage(m_, {Cleared{{kWhite}}, Cell{2, 1},
                  "   Les lettres du mot à trouver sont représentées par des segments. Plus le   "_cp,
                  " segment est long, et plus la lettre est près de la fin de l'alphabet. Exemple: "_cp,
                  "   A = " + Segment(2), "   J = " + Segment(10), "   Z = " + Segment(26)});
    DrawHeading(m_, 104, 36, " SEGMENTS ");
    SSCORE(m_, play_);
    CONTINUE(m_);
    Redraw();
  }

  void Redraw() override {
    // The frame grows by 16 pixels per letter: a word of six letters ends it at 320.
    DrawBand(m_, {120, 16 * Size() + 224}, kLightGreen);
    m_.screen.Print({8, 31}, {kYellow}, " MOT  A  TROUVER ");
    PrintWrapped(m_, {9, 2}, {kYellow}, question_.definition, 78);
    for (int i = 0; i < Size(); ++i) {
      // Two characters are drawn per place in the alphabet: C gives 6 and Z gives 52, which stays
      // within the limit of 65. Each segment shares the row of its square.
      m_.screen.Print({squares_.origin.row + 1 + i, 15}, Left(Segment(2 * (Code(word_[i]) - 'A' + 1)), 65));
    }
    SSCORE(m_, play_);
    m_.screen.Print({27, 2}, {kYellow}, "Choisis la position d'une lettre, et tape la lettre voulue.");
    TACTIV(m_, KeyLine::Menu);
  }

  Key Ask() override {
    const Choice choice = MDEROULG(m_, squares_, selected_);
    selected_ = choice.item;
    return choice.key;
  }

  bool Try(char letter) override {
    // A reference into the menu, so the letter written below is still there when the menu is next
    // drawn.
    std::string& square = squares_.items[selected_];
    // A filled square only beeps, while a wrong letter in an empty one costs 2 points.
    if (square != kEmptySquare) {
      m_.speaker.Beep();
      return false;
    }
    if (letter != word_[selected_]) {
      RefuseWithBeep(m_, play_, {10, 50});
      return false;
    }
    square[1] = letter;
    m_.screen.Print(squares_.origin.Down(selected_ + 1), {kYellow}, square);
    // The cursor moves on to the next square, and from the last one back to the first.
    selected_ = (selected_ + 1) % Size();
    Score(m_, play_, 5);
    return true;
  }

  // The word belongs to the base class, so it is ready when this menu takes its size from it.
  GraphicsMenu squares_{Items(word_.size(), kEmptySquare), {12, 6}, kBlack, kLightCyan};
  int selected_ = 0;
};

}  // namespace

Outcome PlaySegments(Machine& m, Play& play, const Question& question) { return Segments(m, play, question).Run(); }

}  // namespace preau::wordquiz
