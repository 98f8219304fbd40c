// Step 1: guessing what a passage means, then reading the explanations that the pupil asks for.
#include "themes/steps/steps.h"

namespace preau::themes {
namespace {

constexpr Cell kBigWord{7, 54};
// Last row cleared when the explanations begin. It stops short of row 22, where DrawGauge writes
// its advice.
constexpr int kAboveAdvice = 21;

// Ends on the right answer or on "don't know", and neither costs an error. Both lead to the
// explanations.
Outcome AskMeaning(Machine& m, Run& run, const Passage& passage) {
  ShowPage(m, {Blanked{FullRows(1, passage.rows + 2), kPanelInk}, Cell{2, 1}, passage.text,
               Cell{passage.rows + 4, 2}, kYellowInk, passage.question});
  Menu menu{{" Tu ne sais pas "}, {passage.MenuRow(), 2}, kPlainInk};
  for (const std::string& answer : passage.answers) menu.items.push_back(" " + answer + " ");

  for (int selected = kDoesNotKnow;;) {
    const auto [key, item] = MenuSelect(m, menu, selected);
    if (key == Key::Escape) {
      if (ConfirmStop(m, kStopQuestion)) return Outcome::Left;
      // Declining to stop puts the selection back on "don't know", whereas a wrong answer stays
      // selected.
      selected = kDoesNotKnow;
      continue;
    }
    if (item == passage.right) ShowBigYes(m, kBigWord);
    if (item == passage.right || item == kDoesNotKnow) return Outcome::Done;
    ShowBigNo(m, kBigWord);
    CountError(m, run);
    selected = item;
  }
}

void ShowExplanation(Machine& m, const Theme& theme, const Walk& walk) {
  const auto [top, bottom] = walk.Box();
  ShowPage(m, {Blanked{FullRows(top, bottom), {kGrey}}, Cell{top + 1, 1}, walk.Current().explanation});
  for (const Link& link : walk.Current().links) {
    // The row of a link counts from the top of its box. The linked word is printed after the
    // explanation, so its yellow lies on top.
    m.screen.Print({top + link.row, link.col}, {kYellow}, theme.WordAt(link.word).text);
  }
  BOX1(m, FullRows(top, bottom), {kLightRed});
}

// Nothing means going back to the parent box. That comes from the first item of the menu or, in a
// box without links, from any key.
std::optional<Link> AskLink(Machine& m, const Theme& theme, const Walk& walk) {
  const std::vector<Link>& links = walk.Current().links;
  if (links.empty()) {
    AwaitPrompt(m, PressAnyKey(kBlue));
    return std::nullopt;
  }
  Menu menu{{" Tu n'as pas besoin d'explication "}, {walk.Box().bottom + 2, 1}, kPlainInk};
  for (const Link& link : links) menu.items.push_back(" Explication de " + theme.WordAt(link.word).text + " ");
  const int item = SelectItem(m, menu);
  return item == 0 ? std::nullopt : std::optional(links[item - 1]);
}

// Goes down a link or back to the parent until GoBack moves above the first word, which ends the
// walk.
void WalkExplanations(Machine& m, const Theme& theme, const Passage& passage) {
  EFFACE(m, FullRows(passage.rows + 3, kAboveAdvice), kPlainInk);
  for (Walk walk(theme, passage); !walk.Ended();) {
    ShowExplanation(m, theme, walk);
    if (const std::optional<Link> link = AskLink(m, theme, walk)) {
      // The box is erased before Follow moves it; afterwards Box() would give the rows of the next
      // one, and the old text would stay.
      EFFACE(m, FullRows(walk.Box().top, kLastStepRow), kPlainInk);
      walk.Follow(*link);
    } else {
      // Here the move comes first, so that the erasing starts in the parent's rows and takes in
      // the child's below. Back in a box on rows 6 to 11, it clears from row 7, and
      // ShowExplanation then redraws the box.
      walk.GoBack();
      EFFACE(m, FullRows(walk.Box().top + 1, kLastStepRow), kPlainInk);
    }
  }
}

}  // namespace

Outcome PlayMeanings(Machine& m, Run& run) {
  for (const Passage& passage : run.theme.passages) {
    // The step can be left early only at this question, as the walk through the explanations
    // reports no outcome.
    if (AskMeaning(m, run, passage) == Outcome::Left) return Outcome::Left;
    WalkExplanations(m, run.theme, passage);
    // The next passage may be too short to cover this one.
    EFFACE(m, FullRows(1, passage.rows + 2), kPlainInk);
  }
  return Outcome::Done;
}

}  // namespace preau::themes
