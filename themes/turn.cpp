/*
 * Takes a pupil through one theme: its words, its eight steps, then the result. `RunTheme` loads
 * the theme before anything is played or saved, and hands one `Run` to each step in turn, which
 * gathers the errors. A step, or the menu between two steps, can end the turn early. The outcome
 * and the errors together give the status that is saved and shown.
 */
#include "themes/turn.h"

#include "themes/catalogue.h"
#include "themes/steps/steps.h"

namespace preau::themes {
namespace {

// The order is that of the steps' numbers, and the first entry is the one played without asking.
constexpr std::array kSteps = {PlayMeanings,     PlayMissingWords, PlaySpelling,     PlayAssociations,
                               PlayCutSentences, PlayWordPairs,    PlayWordPosition, PlayHiddenLettersGrid};

void ShowWords(Machine& m, const Theme& theme) {
  ShowPage(m, {kPlainInk, "Voici les mots que tu vas étudier:"_cp, ""});
  for (const Word& word : theme.words) m.screen.PrintLine("    " + word.text);
  const Area frame{Cols{1, 40}, Rows{3, Count(theme.words) + 4}};
  BOX1(m, frame, kGreenInk);

  // A list that comes down to the sentence's row has it on its right.
  constexpr int kSentenceRow = 18;
  constexpr std::string_view kSentence =
      " Je vais te présenter des phrases dans lesquelles ces mots seront écrits."_cp;
  // Up to 13 words the frame ends above row 18, and the text has 78 columns from column 2. From 14
  // words on, it has 38 columns from column 42.
  Cell at{kSentenceRow, frame.rows.bottom < kSentenceRow ? 2 : frame.cols.right + 2};
  for (const std::string& line : Wrap(Trimmed(kSentence), kScreenColumns - at.col)) {
    m.screen.Print(at, kPlainInk, line);
    at = at.Down(1);
  }
  AwaitPrompt(m, PressAnyKey(kBlue));
}

/// Whether the pupil goes on to the next step. Only the selection counts, whatever key ends the menu.
bool AskContinue(Machine& m) {
  ShowPage(m, {kBlankStep, Blanked{{Cols{3, 25}, Rows{6, 10}}, kPanelInk}});
  const Items items = {" Tu veux continuer ", "  Tu veux arrêter  "_cp};
  // The items stand on rows 7 and 9, inside the panel of rows 6 to 10.
  return MenuSelect(m, {.items = items, .first = {7, 5}, .ink = kPanelInk, .step = 2}).item == 0;
}

Outcome PlaySteps(Machine& m, Run& run) {
  m.screen.Clear(kPlainInk);
  DrawGauge(m);
  for (const auto play : kSteps) {
    // The question comes before each step but the first, so none follows the last.
    if (play != kSteps.front() && !AskContinue(m)) return Outcome::Left;
    if (play(m, run) == Outcome::Left) return Outcome::Left;
  }
  return Outcome::Done;
}

void ShowResults(Machine& m, ThemeStatus status, int errors) {
  m.screen.Clear(kPlainInk);
  if (status == ThemeStatus::Passed) {
    m.screen.PrintLine(errors == 0 ? " EXCELLENT, tu n'as fait aucune erreur dans ce thème."_cp
                                   : " Tu as réussi à faire ce thème. Bravo !"_cp);
  } else if (status == ThemeStatus::ToRedo) {
    ShowPage(m, {" Tu as fait trop d'erreurs dans ce thème."_cp, " Je te conseille de le refaire un de ces jours.",
                 " A bientôt !"_cp});
  } else {
    ShowPage(m, {" Tu as abandonné en cours de route. "_cp,
                 " J'espère que tu feras entièrement ce thème une autre fois."_cp, " A bientôt !"_cp});
  }
  AwaitPrompt(m, PressAnyKey(kBlue));
}

}  // namespace

void RunTheme(Machine& m, Classroom& classroom, int pupil, int number) {
  ShowPage(m, {Cleared{kPlainInk}, Ink{kBlack, kLightRed}, Unended{"Titre : "}, EntryOf(number).title});
  const Theme theme = LoadTheme(m.files, number);
  ShowWords(m, theme);

  Run run{theme};
  const Outcome outcome = PlaySteps(m, run);
  const ThemeStatus status = StatusAfter(outcome, run.errors);
  // Saved before the result is shown, so the record does not wait for the pupil to press a key.
  SaveResult(m.files, classroom, pupil, {number, status});
  ShowResults(m, status, run.errors);
}

}  // namespace preau::themes
