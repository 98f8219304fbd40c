/*
 * Draws the screens that the exercises share and drives their sentence loop. PlaySentences deals
 * sentences from a Deck over the run's series, hands each to the exercise's callback and asks
 * ENCOREAS whether to go on. The Run carries the state between them: Judge and PlaySentences
 * update its tally, which SCOR shows, and its Factor fits column positions to 40 or 80 columns.
 */
#include "reading/exercises/run.h"

#include <algorithm>

namespace preau::reading {
namespace {

enum TitleItem { kPlay, kInstructions, kBack };

void ShowScorePanel(Machine& m, const Run& run) {
  const Tally& tally = run.tally;
  const int factor = run.Factor();
  const int col = run.IsWide() ? 59 : 29;
  const Area area{Cols{28 * factor, run.IsWide() ? 70 : 38}, Rows{20, 25}};
  const Ink counts{kWhite, run.monochrome ? kBlack : kGreen};
  constexpr Ink kCaption{kBlack, kGreen};

  DrawPanel(m, run, area, counts.bg);
  m.screen.Print({21, 30 * factor}, kCaption, " Score ");
  m.screen.Print({22, col}, counts, Number(tally.right) + "/" + SignedNumber(tally.played));
  m.screen.Print({23, 29 * factor}, Number(tally.aids) + "aide" + Plural(tally.aids));
  m.screen.Print({24, col}, "Phrase" + Number(run.sentence));
  m.screen.Print({25, col}, kCaption, " Niveau" + Number(run.level));
}

void ShowScoreLine(Machine& m, const Run& run) {
  EFFACE(m, {Cols{1, run.Width()}, Rows{25, 25}}, {kLightGreen});
  m.screen.Print({25, 2}, Number(run.tally.right) + "/" + Number(run.tally.played) + "  Phrase" +
                              Number(run.sentence) + "  Niveau" + Number(run.level));
}

}  // namespace

// Colours outside the list, such as green, pass through even in monochrome; ShowScorePanel has to
// swap its green itself.
Colour Run::CHARCOUL(Colour colour) const {
  constexpr std::array kDropped = {kBlue, kRed, kMagenta, kBrown, kYellow, kWhite};
  return monochrome && std::ranges::count(kDropped, colour) > 0 ? kBlack : colour;
}

bool Run::Judge(bool right) {
  ++tally.played;
  if (right) ++tally.right;
  return right;
}

bool TITREEX(Machine& m, std::string_view title, const std::function<void()>& show_instructions,
             AfterInstructions after) {
  const Items items = {"    EXERCICE    ", " MODE  D'EMPLOI ", "     RETOUR     "};
  while (true) {
    ShowPage(m, {Cleared{{kWhite}}, Cell{4, 26}, Ink{kLightRed}, title});
    // Leaving the menu without a choice counts as RETOUR.
    const int item = AskMenu(m, {items, {5, 30}, {kWhite}}).ItemOr(kBack);
    if (item != kInstructions) return item == kPlay;
    show_instructions();
    if (after == AfterInstructions::Play) return true;
  }
}

void SCOR(Machine& m, const Run& run, Score form) {
  if (form == Score::Panel) return ShowScorePanel(m, run);
  ShowScoreLine(m, run);
}

bool ENCOREAS(Machine& m, const Run& run, Cell origin) {
  const Ink ink = run.monochrome ? Ink{kWhite} : Ink{kGrey, kRed};
  return AskMenu(m, {{"Encore ", "Assez  "}, origin, ink}).ItemOr(1) == 0;
}

void AskPatience(Machine& m, Cell at, std::string_view text) { ShowPage(m, {at, Unended{text}, 0.25s}); }

void DrawPanel(Machine& m, const Run& run, Area area, Colour background) {
  EFFACE(m, area, {kWhite, background});
  // White hardly shows on grey: there the frame is dark grey.
  if (run.monochrome) BOX1(m, area, {background == kGrey ? kDarkGrey : kWhite, background});
}

void PlaySentences(Machine& m, Run& run, CountsAsDone counted, Cell question_origin,
                   const std::function<Outcome(const DrawnSentence&)>& play) {
  Deck deck(run.series);
  m.screen.SetWidth(run.Width());
  while (run.tally.done < run.series.Size()) {
    ++run.sentence;
    // Left in its second sentence, a run ends with done at 2 under WhenDrawn but at 1 under
    // WhenFinished.
    if (counted == CountsAsDone::WhenDrawn) run.tally.done = run.sentence;
    if (play(deck.TIRAGEPH(m.random)) == Outcome::Left) return;
    run.tally.done = run.sentence;
    if (!ENCOREAS(m, run, question_origin)) return;
  }
  // Reached only when done is no longer below the series size: "Assez" after the last sentence
  // returns before this, and an empty series comes here at once.
  run.tally.no_more = true;
}

void GrowingSentence::MISEENPA(Machine& m, std::string_view word) {
  const int width = m.screen.Width();
  // The >= keeps room for the blank after the word: at width 40, a line of 35 characters takes a
  // word of 4 but not one of 5. An empty line takes any word, and Left cuts what is too long.
  if (!lines_.back().empty() && Length(lines_.back()) + Length(word) >= width) lines_.emplace_back();
  lines_.back().append(word) += ' ';
  if (Count(lines_) > rows_.bottom - rows_.top + 1) {
    // The lines move up a row, so the area is blanked or the ends of longer old lines would still
    // show.
    lines_.erase(lines_.begin());
    EFFACE(m, {Cols{1, width}, rows_}, ink_);
  }
  for (int i = 0; i < Count(lines_); ++i) m.screen.Print({rows_.top + i, 1}, ink_, Left(lines_[i], width));
}

}  // namespace preau::reading
