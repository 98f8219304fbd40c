// The word is shown in horizontal slices, from the bottom up, one more on each request.
#include "wordquiz/games/games.h"
#include "wordquiz/games/guessing_game.h"

namespace preau::wordquiz {
namespace {

constexpr int kSlices = 7;
constexpr int kSliceHeight = 6;

class SlicedWord final : public GuessingGame {
 public:
  SlicedWord(Machine& m, Play& play, const Question& question)
      : GuessingGame(m, play, question, CentredX(47 * Length(question.Word())), KeyLine::OneMoreSlice) {}

 private:
  void Open() override {
    CutSlices();
    ShowPage(m_, {Cleared{{kWhite}}, Block{2, 2},
                  " J'ai découpé un mot en tranches horizontales. Je te le présenterai tranche"_cp,
                  " par tranche en commençant par la tranche du bas. Tu essaieras de deviner"_cp,
                  " le mot en utilisant le moins de tranches possible."});
    DrawHeading(m_, 80, 30, " MOT  EN  TRANCHES ");
    CONTINUE(m_);
    m_.screen.Clear();
    Redraw();
  }

  void Redraw() override {
    for (int slice = top_slice_; slice < kSlices; ++slice) {
      m_.draw.Put({0, 120 + kSliceHeight * slice}, slices_[slice]);
    }
    m_.screen.Print({1, 1}, {kLightRed}, " MOT  A  TROUVER :");
    PrintWrapped(m_, {2, 1}, {kWhite}, question_.definition);
    typed_row_.Draw(m_, Beginning());
  }

  bool Help() override {
    Score(m_, play_, -kCluePrice);
    if (top_slice_ == 0) {
      m_.screen.Print({29, 2}, {kYellow}, "J'ai écrit le mot en entier."_cp);
      CONTINUE(m_, kLightGreen);
      return false;
    }
    --top_slice_;
    Redraw();
    return true;
  }

  // Nobody sees this drawing: the screen is cleared before the next wait. Each slice overlaps the next by half,
  // so that the word shows twice as high as it is drawn.
  void CutSlices() {
    m_.screen.Clear();
    LetterRow{{typed_row_.first.x, 0}, typed_row_.pitch, {2, kYellow, kBlue}}.Draw(m_, word_);
    for (int slice = 0; slice < kSlices; ++slice) {
      const int top = slice * kSliceHeight / 2;
      slices_.push_back(m_.draw.Grab({{0, top}, {kPixelWidth - 1, top + kSliceHeight - 1}}));
    }
  }

  std::vector<Patch> slices_;
  int top_slice_ = kSlices - 1;
};

}  // namespace

Outcome PlaySlicedWord(Machine& m, Play& play, const Question& question) {
  return SlicedWord(m, play, question).Run();
}

}  // namespace preau::wordquiz
