// Step 4: finding the word of the list that a cue calls to mind.
#include "themes/steps/steps.h"

namespace preau::themes {
namespace {

constexpr Cell kBigWord{5, 54};
// Columns that a wrong word takes off the gauge in this step, although it counts as one error.
constexpr int kGaugeStep = 2;

void ShowCue(Machine& m, const Cue& cue, int top) {
  ShowPage(m, {Blanked{FullRows(top, kLastStepRow), kPlainInk}, Blanked{FullRows(top, top + 3), {kWhite}},
               Cell{top + 1, 2}, " A quel mot de la liste te fait penser :", Cell{top + 1, 44}, Ink{kYellow},
               Unended{cue.text}, Ink{kWhite}, " ?"});
}

// Keeps asking until the right word is confirmed. The selection belongs to the caller, so the next
// cue starts from the word just found.
Outcome Associate(Machine& m, Run& run, const Cue& cue, const Menu& menu, int& selected) {
  // The frame of the list ends on row words + 4 and the cue starts just below: with 8 words, on
  // row 13.
  const int top = Count(run.theme.associations.words) + 5;
  ShowCue(m, cue, top);
  while (true) {
    const auto [key, item] = SelectOrLeave(m, menu, selected);
    selected = item;
    if (key == Key::Escape) {
      if (ConfirmStop(m, kStopQuestion)) return Outcome::Left;
      // Once the pupil decides to stay, the cue area is drawn afresh, which also removes a hint
      // shown there.
      ShowCue(m, cue, top);
    } else if (item == cue.right) {
      // Item 0 is the "don't know" line, so the right word of a cue counts from 1 in the list.
      break;
    } else if (item == kDoesNotKnow) {
      // Asking for the hint costs no error, and the same cue is asked again.
      ShowPage(m, {Blanked{FullRows(20, kLastStepRow), {kBlack, kRed}}, Cell{21, 2}, cue.hint});
    } else {
      ShowBigNo(m, kBigWord);
      CountError(m, run, kGaugeStep);
      EFFACE(m, FullRows(top + 4, 20), kPlainInk);
    }
  }
  // Writes the cue beside the word it belongs to, five columns past its end, so the pairs already
  // found stay in view while the later cues are asked.
  m.screen.Print(menu.first.Down(selected).Right(Length(menu.items[selected]) + 5), kYellowInk,
                 "→ "_cp + cue.text + " ");
  ShowBigYes(m, kBigWord);
  return Outcome::Done;
}

}  // namespace

Outcome PlayAssociations(Machine& m, Run& run) {
  const auto& [words, cues] = run.theme.associations;
  Menu menu{.items = {"Tu ne sais pas"}, .first = {2, 3}, .ink = kPlainInk, .tags = true};
  menu.items.insert(menu.items.end(), words.begin(), words.end());
  ShowPage(m, {kBlankStep, Framed{{Cols{1, 45}, Rows{1, Count(words) + 4}}, kRedInk}});

  int selected = kDoesNotKnow;
  for (const Cue& cue : cues) {
    if (Associate(m, run, cue, menu, selected) == Outcome::Left) return Outcome::Left;
  }
  AwaitPrompt(m, PressAnyKey(kBlue));
  return Outcome::Done;
}

}  // namespace preau::themes
