// The inner letters of the word are given one at a time, on request.
#include "wordquiz/games/games.h"
#include "wordquiz/games/guessing_game.h"

namespace preau::wordquiz {
namespace {

class Sieve final : public GuessingGame {
 public:
  Sieve(Machine& m, Play& play, const Question& question)
      : GuessingGame(m, play, question, CentredX(43 * Length(question.Word())), KeyLine::OneMoreLetter) {}

 private:
  void Open() override {
    ShowPage(m_, {Cleared{{kWhite}}, Block{3, 5},
                  "Je vais te fournir une seule lettre du mot à trouver. Grâce au LEXIQUE,"_cp,
                  "tu essaieras de trouver le mot. Si tu n'y arrives pas, je te fournirai",
                  "une autre lettre, puis encore une autre... Plus vite tu trouveras le mot,",
                  "plus tu gagneras de points.", Cell{8, 15}, Ink{kYellow},
                  "Quand tu seras prêt, tu appuieras sur une touche."_cp});
    m_.draw.Box({{0, 8}, {619, 104}}, kLightRed);
    m_.screen.Print({1, 33}, {kLightRed}, " C R I B L E ");
    CONTINUE(m_, kBlack);
    m_.screen.Clear();
    // The first and last letters are left out: a word of six letters offers indexes 1 to 4, and
    // one of two letters offers none.
    for (int i = 1; i < Size() - 1; ++i) to_give_.push_back(i);
    m_.random.Shuffle(to_give_);
    // Gives the first letter for nothing, and draws the game too, as GiveLetter ends in Redraw
    // when it has a letter to give.
    GiveLetter();
  }

  void Redraw() override {
    m_.screen.Print({1, 1}, {kLightRed}, " MOT  A  TROUVER");
    PrintWrapped(m_, {2, 1}, {kYellow}, question_.definition);
    // The given letters use the same left edge and pitch as the typed ones, so both rows line up
    // letter by letter.
    LetterRow{{typed_row_.first.x, 100}, typed_row_.pitch, {2, kYellow, kCyan}}.Draw(m_, shown_);
    typed_row_.Draw(m_, Beginning());
  }

  bool Help() override {
    // The price is taken before looking whether a letter is left, so a request after the last one
    // costs as much.
    play_.Add(-kCluePrice);
    GiveLetter();
    return true;
  }

  void GiveLetter() {
    // Once the letters run out, the message replaces the clue and the word shown stays as it is.
    if (to_give_.empty()) {
      m_.screen.Print({20, 21}, {kYellow}, "Maintenant, tu dois trouver sans aide.");
      m_.draw.Box({{140, 300}, {480, 320}}, kLightGreen);
      return;
    }
    // The index is read at the back of the shuffled list and removed only afterwards, so no letter
    // is given twice.
    shown_[to_give_.back()] = word_[to_give_.back()];
    to_give_.pop_back();
    Redraw();
  }

  // As long as the word, so that a given letter replaces the hidden mark at its own index.
  std::string shown_ = Repeat(kHidden, Size());
  std::vector<int> to_give_;
};

}  // namespace

Outcome PlaySieve(Machine& m, Play& play, const Question& question) { return Sieve(m, play, question).Run(); }

}  // namespace preau::wordquiz
