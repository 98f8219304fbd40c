// The word's letters are shown mixed; each one typed in its turn moves down into the word.
#include "wordquiz/games/games.h"
#include "wordquiz/games/letter_game.h"

namespace preau::wordquiz {
namespace {

class MixedLetters final : public LetterGame {
 public:
  MixedLetters(Machine& m, Play& play, const Question& question)
      : LetterGame(m, play, question, question.Word(), {21, 5}) {}

 private:
  void Open() override {
    ShowPage(m_, {Cleared{{kWhite}}, Cell{2, 2},
                  "   J'ai mélangé les lettres du mot à trouver. A toi de retrouver le bon ordre  "
                  "    des lettres."_cp});
    DrawHeading(m_, 80, 27, " LES  LETTRES  MELANGEES ");
    SSCORE(m_, play_);
    // Mixed once, before the first drawing; `Redraw` uses the same order again, so a visit to the
    // lexicon does not reshuffle the letters.
    m_.random.Shuffle(mixed_);
    Redraw();
  }

  void Redraw() override {
    rebuilt_row_.Draw(m_, Beginning());
    DrawMixed();
    TACTIV(m_, KeyLine::NoChoice);
    PrintWrapped(m_, {9, 2}, {kLightCyan}, question_.definition);
    DrawBand(m_, {104, 208}, kCyan);
    m_.screen.Print({7, 31}, {kYellow}, " MOT  A TROUVER ");
  }

  Key Ask() override {
    m_.screen.Print({18, 20}, {kWhite}, " Ecris la " + Ordinal(Found()) + " lettre du mot à trouver."_cp);
    // The caret goes one place after the sentence just printed, wherever its ordinal makes it end.
    return ReadKey(m_.screen.Cursor().Right(1));
  }

  bool Try(char letter) override {
    if (letter != Sought()) {
      RefuseWithBeep(m_, play_, {20, 5});
      return false;
    }
    rebuilt_row_.Draw(m_, Found(), letter);
    Score(m_, play_, 5);
    // The search succeeds because `mixed_` loses one copy for each letter found, and so holds
    // those still to come. With a double letter the leftmost copy goes first.
    mixed_[mixed_.find(letter)] = kBlock;
    DrawMixed();
    return true;
  }

  void DrawMixed() {
    for (int i = 0; i < Size(); ++i) {
      // A used letter is drawn over in black and its place stays empty, so the others do not move.
      LETTRES(m_, mixed_[i], {mixed_left_ + 47 * i, 176}, {2, mixed_[i] == kBlock ? kBlack : kLightCyan});
    }
  }

  /// A letter that has been used is a black block.
  std::string mixed_ = word_;
  // Centres cells 47 pixels apart: five letters take 235, and what is left is shared between both
  // sides.
  const int mixed_left_ = (kPixelWidth - 47 * Size()) / 2;
  const LetterRow rebuilt_row_{{CentredX(24 * Size()), 224}, 23, {1, kBlack, kYellow}};
};

}  // namespace

Outcome KRVJ07(Machine& m, Play& play, const Question& question) { return MixedLetters(m, play, question).Run(); }

}  // namespace preau::wordquiz
