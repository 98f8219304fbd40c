// Step 2: putting the right word into the gap of a sentence.
#include "themes/steps/steps.h"

namespace preau::themes {
namespace {

constexpr Cell kBigWord{5, 55};

// Starts two rows below the top of the sentence and fills the step down to the gauge, so each
// explanation covers the previous one.
void Explain(Machine& m, const Theme& theme, const ProposedWord& word, Colour colour) {
  const int top = theme.missing_words.SentenceRow() + 2;
  ShowPage(m, {Blanked{FullRows(top, kLastStepRow), {colour, kBrown}}, Cell{top + 1, 1},
               Unended{theme.Explanation(word.explanation)}});
}

// A wrong word weighs two errors, though the gauge shows only one.
void Refuse(Machine& m, Run& run, const ProposedWord& word) {
  // Adds to the total directly, because CountError would add one error and move the gauge by
  // itself.
  run.errors += 2;
  ShowBigNo(m, kBigWord);
  StepGauge(m, run);
  if (word.explanation == kAbsurdWord) {
    // An absurd word moves the gauge a second time, so that here it does show both errors. It gets
    // a second big no in place of an explanation.
    StepGauge(m, run);
    ShowBigNo(m, kBigWord);
  } else {
    Explain(m, run.theme, word, kBlack);
  }
}

Outcome FillGap(Machine& m, Run& run, const GappedSentence& sentence, const Menu& menu, int& selected) {
  const MissingWords& step = run.theme.missing_words;
  // Words count from 1 in the sentences, as they do in the menu, where item 0 is "don't know".
  const ProposedWord& right = step.words[sentence.right - 1];
  const int top = step.SentenceRow();
  ShowPage(m, {Blanked{FullRows(top, top + 3), {kBlue, kGrey}}, Cell{top, 1}, sentence.text});
  while (true) {
    const auto [key, item] = MenuSelect(m, menu, selected);
    selected = item;
    if (key == Key::Escape) {
      if (ConfirmStop(m, kStopQuestion)) return Outcome::Left;
    } else if (item == sentence.right) {
      break;
    } else if (item == kDoesNotKnow) {
      // Not knowing costs nothing: the explanation of the right word is shown, in white instead of
      // black, and the same sentence is asked again.
      Explain(m, run.theme, right, kWhite);
    } else {
      Refuse(m, run, step.words[item - 1]);
    }
  }
  // The gap is placed relative to the sentence, whose first row is 1. With the sentence on row 14,
  // a gap on its row 1 lands on 14.
  m.screen.Print(sentence.gap.Down(top - 1), {kYellow, kBrown}, right.text);
  // Leaves the completed sentence in view for a second before it is erased.
  m.keyboard.Pause(1s);
  EFFACE(m, FullRows(top - 1, kLastStepRow), kPlainInk);
  return Outcome::Done;
}

}  // namespace

Outcome PlayMissingWords(Machine& m, Run& run) {
  const MissingWords& step = run.theme.missing_words;
  Menu menu{.items = {"Tu ne sais pas"}, .first = {2, 3}, .ink = kPanelInk, .tags = true};
  for (const ProposedWord& word : step.words) menu.items.push_back(word.text);
  const Area list{Cols{1, 40}, Rows{1, Count(step.words) + 3}};
  ShowPage(m, {kBlankStep, Cell{21, 1}, kPlainInk, "    Choisis le mot qui convient.       ",
               Blanked{list, kPanelInk}, Framed{list, {kRed, kCyan}}});

  // Kept outside the loop, so each sentence starts from the last word chosen.
  int selected = kDoesNotKnow;
  for (const GappedSentence& sentence : step.sentences) {
    if (FillGap(m, run, sentence, menu, selected) == Outcome::Left) return Outcome::Left;
  }
  AwaitPrompt(m, PressAnyKey(kBlue));
  return Outcome::Done;
}

}  // namespace preau::themes
