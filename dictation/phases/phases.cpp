#include "dictation/phases/phases.h"

#include "toolkit/widgets/boxes.h"

namespace preau::dictation {

void ShowDifficultyCount(Machine& m, const Run& run) {
  m.screen.Print({25, 64}, {kBlack, kCyan}, Number(run.difficulties) + "difficulté"_cp + Plural(run.difficulties));
  m.screen.SetInk({kGrey});
}

void AddDifficulty(Machine& m, Run& run) {
  run.difficulties = Saturated(run.difficulties + 1);
  ShowDifficultyCount(m, run);
}

void ClearBelowText(Machine& m, const Text& text) {
  // Down to the row above the prompts: under a long text, a chooser reaches that far.
  EFFACE(m, FullRows(text.BaseRow() + 2, 24), {kWhite});
}

}  // namespace preau::dictation
