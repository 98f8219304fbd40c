/*
 * Shows a passage, then a question about it with a list of answers, and asks again until the right
 * one is picked. QDESENS goes through the passages in a random order and calls PlayPassage for
 * each. There LetRead and Ask take turns on the screen, each clearing it first. F1 goes back to
 * the passage and counts as an aid, while Escape ends the run.
 */
#include <algorithm>
#include <utility>

#include "reading/exercises/exercises.h"
#include "toolkit/widgets/big_words.h"

namespace preau::reading {
namespace {

constexpr Ink kPaperInk{kBlack, kGrey};
// The frame of the menu and its tags.
constexpr int kAroundAnswers = 6;

void Explain(Machine& m, Ink ink) {
  ShowPage(m, {Cleared{ink}, Cell{2, 30}, "C'est très simple..."_cp, "",
               "     Je vais te présenter une phrase, puis une question sur cette phrase."_cp, "",
               "     Tu devras répondre en choisissant entre plusieurs réponses possibles."_cp,
               Framed{FullRows(1, 8), ink}, KeyPrompt{{25, 2}, ink}});
}

void ShowScoreLine(Machine& m, const Run& run) {
  const Tally& tally = run.tally;
  const std::string line = " Score" + Number(tally.right) + "/" + Number(tally.played) + Number(tally.aids) +
                           "aide" + Plural(tally.aids) + " Phr." + Number(tally.done) + " Niv." + Number(run.level);
  // Large counts leave no room for the double blanks on 40 columns.
  m.screen.Print({25, 1}, kPaperInk, Length(line) <= m.screen.Width() ? line : Left(Joined(Split(line)), 40));
}

void LetRead(Machine& m, const Run& run, const Passage& passage) {
  const int width = m.screen.Width();
  ShowPage(
      m, {Cleared{run.PlainInk()}, Blanked{{Cols{1, width}, Rows{1, run.IsWide() ? 4 : 6}}, kPaperInk}, Cell{2, 1},
          PASCOUPE(passage.text, width), Cell{10, 1}, run.PlainInk(), " Lis bien la phrase ci-dessus. ↑ ↑"_cp, "",
          " Quand  tu l'auras bien lue, appuie sur  une touche."});
  ShowScoreLine(m, run);
  m.keyboard.Wait();
}

/// Up to Enter, F1 or Escape.
Choice Ask(Machine& m, const Run& run, const Question& question, const Words& answers) {
  const Cell at = run.IsWide() ? Cell{7, 12} : Cell{9, 1};
  // The line runs from the first column of the question to the right edge, both included, hence
  // the + 1.
  const Words lines = Wrap(question.text, m.screen.Width() - at.col + 1);
  m.screen.Clear(run.PlainInk());
  // A question of more than two lines grows upwards, away from the menu.
  Cell next = at.Down(std::min(0, 2 - Count(lines)));
  // Four lines on the narrow screen start at row 7 instead of 9 and end at row 10, just above the
  // menu at 11.
  for (const std::string& line : lines) m.screen.Print(std::exchange(next, next.Down(1)), line);
  m.screen.Print({23, 2}, " F1 --> revoir la phrase ");
  ShowScoreLine(m, run);

  // On 40 columns, an answer of 29 characters still leaves the menu at column 5; one of 30 moves
  // it to column 2.
  const int col = LongestLength(answers) + 11 > m.screen.Width() ? 2 : 5;
  const TextMenu menu{
      .items = answers, .origin = {at.row + 2, col}, .ink = run.PlainInk(), .keys = {.last_function_key = 1}};
  return MDEROUL(m, menu);
}

Outcome PlayPassage(Machine& m, Run& run, const Passage& passage) {
  const Question& question = m.random.Pick(passage.questions);
  // Drawn once, before the loop, so the list keeps its order after a wrong answer or another look.
  // It is shuffled, so the choice is judged by its text against the first answer of the question,
  // not by its position.
  const Words answers = OfferedAnswers(question, run.level, m.random);
  // Answers of 34 characters fill the 40 columns; 35 ask for more room. This has to be settled
  // before run.Width() is read.
  run.needs_room = LongestLength(answers) + kAroundAnswers > 40;
  m.screen.SetWidth(run.Width());
  const int verdict_col = run.IsWide() ? 50 : 30;

  LetRead(m, run, passage);
  while (true) {
    const auto [key, item] = Ask(m, run, question, answers);
    if (key == Key::Escape) return Outcome::Left;
    if (key == Key::F1) {
      ++run.tally.aids;
      LetRead(m, run, passage);
    } else if (run.Judge(answers[item] == question.answers.front())) {
      break;
    } else {
      NON(m, {11, verdict_col}, {kWhite}, run.CHARCOUL(kBlue));
    }
  }
  // Ask draws this line before the answer is judged, so the last answer is not in it yet.
  ShowScoreLine(m, run);
  // The big word covers the end of long answers.
  const Display answered = m.screen.Copy();
  OUI(m, {12, verdict_col}, {kWhite}, run.CHARCOUL(kBlue));
  m.screen.Restore(answered);
  return Outcome::Done;
}

}  // namespace

void QDESENS(Machine& m, Run& run) {
  if (!TITREEX(m, "      QUESTIONS DE SENS ", [&] { Explain(m, run.PlainInk()); })) return;
  for (const int drawn : m.random.Order(run.series.Size())) {
    // Raised before the passage is played, so the score line includes the current one, and a
    // passage left by Escape counts too.
    ++run.tally.done;
    if (PlayPassage(m, run, run.series.passages[drawn]) == Outcome::Left) return;
    if (!ENCOREAS(m, run, {18, run.Factor() + 20})) return;
  }
  // Reached when the player wants another passage after the last one, or at once if the series is
  // empty.
  run.tally.no_more = true;
}

}  // namespace preau::reading
