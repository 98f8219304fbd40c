/*
 * Draws a sentence with its gap, asks for the missing part until it is right, and stacks a block
 * on the screen for each reply. PlayExercise draws sentences until there are enough right answers,
 * then Revise goes back over missed ones. Progress holds the counts and the phase: it is updated
 * before a reply is shown, because the blocks are placed by its counts.
 */
#include "spelling/play.h"

#include <algorithm>

#include "spelling/layout.h"
#include "spelling/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {
namespace {

// The OUI and NON stacks rise from the row above this one.
constexpr int kStackFloor = 21;
// Two OUI stacks of ten hold the twenty right answers of the first pass. A twenty-first would land
// on row 10, the top edge of the box.
constexpr int kStackHeight = 10;

int RowOf(int line) { return 3 + 2 * line; }

// Offsets count from 0 but screen columns from 1.
Cell CellOf(GapPlace gap) { return {RowOf(gap.line), gap.offset + 1}; }

void ShowSentenceLines(Machine& m, const Lines& lines) {
  ClearRect(m, FullRows(2, 8), kBlue);
  for (int line = 0; line < Count(lines); ++line) m.screen.Print({RowOf(line), 1}, lines[line]);
  m.screen.Print({9, 1}, Repeat('=', kLineWidth));
}

void DrawStacks(Machine& m, Phase phase, Ink ink) {
  constexpr Cols kYes{41, 51};
  constexpr Cols kMoreYes{52, 62};
  constexpr Cols kNo{68, 78};
  if (phase == Phase::FirstPass) {
    for (const Cols cols : {kYes, kMoreYes, kNo}) BOX1(m, {cols, Rows{10, kStackFloor}}, ink);
  } else {
    // Five rows lie inside these lower frames, one for each sentence that the revision can hold,
    // so a second OUI stack is not needed.
    for (const Cols cols : {kYes, kNo}) DrawDoubleBox(m, {cols, Rows{15, kStackFloor}}, ink);
    m.screen.Print({22, 69}, "Révision"_cp);
  }
}

Choice AskMissingPart(Machine& m, const Exercise& exercise, Phase phase, Ink ink) {
  DrawStacks(m, phase, ink);
  m.screen.Print({11, 2}, "Que manque-t-il à la place des points ?"_cp);
  const TextMenu menu{exercise.Labels(), {12, 8}, kWhiteInk};
  // " autre chose " is wider than the answer that it stands for.
  const int right = std::max(exercise.LongestAnswer() + 17, menu.origin.col + LongestLength(menu.items));
  // The items begin one row below the menu's origin. Three of them take rows 13 to 15, between
  // frame edges on rows 12 and 16.
  DrawDoubleBox(m, {Cols{4, right}, Rows{12, 13 + Count(menu.items)}}, ink);
  return MenuSelect(m, menu);
}

void ShowRightAnswer(Machine& m, const Lines& lines, const Proposal& answer, int gap_width, int right_answers) {
  const GapPlace gap = FindGap(lines);
  // `lines` still holds the gap as widened dots, so the rest of the line begins `gap_width` after
  // it.
  const std::string_view tail = TailOf(std::string_view(lines[gap.line]).substr(gap.offset + gap_width));
  const std::string text = answer.IsAnythingElse() ? Blanks(gap_width) : answer.text;
  // WrapSentence puts a blank at offset 0, so a gap at offset 1 of the first line opens the
  // sentence.
  const bool starts_sentence = gap.line == 0 && gap.offset == 1;
  // The old tail is wiped with the dots because the answer may be shorter than the gap. With five
  // dots, "eau" and the tail "x", the word closes up as "eaux".
  m.screen.Print(CellOf(gap), kRedInk, Blanks(gap_width + Length(tail)));
  m.screen.Print(CellOf(gap), starts_sentence ? Capitalised(text) : text);
  m.screen.Print(kYellowInk, tail);

  // Answer 1 goes to row 20 and answer 10 to row 11; answer 11 starts the second stack at row 20
  // again.
  const Cell top = right_answers <= kStackHeight ? Cell{kStackFloor - right_answers, 42}
                                                 : Cell{kStackFloor + kStackHeight - right_answers, 53};
  m.screen.Print(top, {kWhite, kLightGreen}, " O  U  I ");
}

void ShowWrongAnswer(Machine& m, const Lines& lines, std::string_view rule, int errors) {
  m.speaker.Beep();
  // From the tenth error on, the block is printed over the top one, on row 11, instead of climbing
  // out of the box.
  m.screen.Print({kStackFloor - std::min(errors, kStackHeight), 69}, {kYellow, kRed}, " N  O  N ");
  Cell under_gap = CellOf(FindGap(lines)).Down(1);
  // A rule that ran past the edge would cover the sentence's next line.
  under_gap.col = std::min(under_gap.col, kLineWidth + 1 - Length(rule));
  m.screen.Print(under_gap, kWhiteInk, rule);
}

Outcome PlaySentence(Machine& m, const Exercise& exercise, Progress& progress, int number) {
  const Sentence& sentence = exercise.sentences[number];
  const Proposal& right = exercise.answers[sentence.answer];
  const Lines lines = WrapSentence(WidenGap(sentence.text, exercise.GapWidth()));
  ShowSentenceLines(m, lines);

  // The sentence is drawn once, outside the loop, so a rule shown after an error stays visible
  // during the next try. The frames turn from yellow to white after the first try.
  for (Ink frames = kYellowInk;; frames = kWhiteInk) {
    const Choice choice = AskMissingPart(m, exercise, progress.CurrentPhase(), frames);
    if (choice.Escaped()) {
      // In the revision Escape does not leave: the question is asked again.
      if (progress.CurrentPhase() == Phase::FirstPass) return Outcome::Left;
    } else if (choice.item == sentence.answer) {
      progress.CountRight();
      ShowRightAnswer(m, lines, right, exercise.GapWidth(), progress.Right());
      PressAnyKey(m);
      return Outcome::Done;
    } else {
      progress.CountWrong(number);
      ShowWrongAnswer(m, lines, right.rule, progress.Errors());
    }
  }
}

void Revise(Machine& m, const Exercise& exercise, Progress& progress) {
  // This must come before the loop below. Once the phase is Revision, CountWrong no longer adds to
  // the list being walked, which would invalidate the loop's iterators.
  progress.StartRevision();
  if (progress.ToRevise().empty()) return;
  ShowPage(m, {Cleared{kWhiteInk}, "", " Revoici des phrases dans lesquelles tu as fait des erreurs.", kKeyLine,
               Cleared{kWhiteInk}});
  // The result can be ignored, since Left is returned in the first pass alone.
  for (const int number : progress.ToRevise()) PlaySentence(m, exercise, progress, number);
}

}  // namespace

Outcome PlayExercise(Machine& m, const Exercise& exercise, Progress& progress) {
  ShowPage(m, {Cleared{kWhiteInk}, " " + exercise.title});
  while (progress.Right() < kRightAnswersNeeded) {
    const std::optional<int> number = progress.PickRandomSentence(m.random);
    // Each sentence played to its end adds one right answer, so an exercise of 15 sentences stops
    // here after 15.
    if (!number) return Outcome::NoSentenceLeft;
    if (PlaySentence(m, exercise, progress, *number) == Outcome::Left) return Outcome::Left;
  }
  Revise(m, exercise, progress);
  return Outcome::Done;
}

}  // namespace preau::spelling
