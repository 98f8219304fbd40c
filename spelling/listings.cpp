/*
 * Composes the teacher's listing and the pupils' work sheet as Paper, line by line, and writes a
 * pupil's results to whichever TextDevice it is given. Nothing is sent to a printer here: the two
 * Paper functions hand their pages back to the caller. Both pass their sentences through
 * PaperLines, so that long ones are wrapped in the same way.
 */
#include "spelling/listings.h"

#include <span>

#include "spelling/layout.h"
#include "spelling/progress.h"
#include "spelling/widgets.h"

namespace preau::spelling {
namespace {

void RuleOff(Paper& paper) { paper.PrintLine(Repeat('=', kLineWidth)); }

Lines PaperLines(const std::string& text, int longest_uncut) {
  // A short text keeps its own spacing and gains just a leading blank, so its line may be one
  // longer than `longest_uncut`.
  if (Length(text) <= longest_uncut) return {" " + text};
  Lines lines = WrapSentence(text);
  // WrapSentence adds two blanks to each line, so a length of 2 or less means that the line was
  // empty.
  std::erase_if(lines, [](const std::string& line) { return Length(line) <= 2; });
  return lines;
}

// The pointer to member lets the answers and their rules share one numbering, from 1, so that rule
// 3 on paper belongs to answer 3.
void ListNumbered(Paper& paper, const Exercise& exercise, std::string Proposal::*field) {
  for (int number = 1; const Proposal& answer : exercise.answers) paper.PrintLine(Number(number++) + answer.*field);
}

}  // namespace

Paper ExerciseListing(const Exercise& exercise) {
  Paper paper;
  paper.PrintLine(" " + exercise.title);
  RuleOff(paper);
  paper.PrintLine(" Nombre de mots ou terminaisons:" + Number(Count(exercise.answers)));
  ListNumbered(paper, exercise, &Proposal::text);
  paper.PrintLine(" ");
  RuleOff(paper);
  paper.PrintLine(exercise.HasRules() ? " REGLE : " : " PAS DE REGLE.");
  if (exercise.HasRules()) ListNumbered(paper, exercise, &Proposal::rule);
  paper.PrintLine(" ");
  RuleOff(paper);

  paper.PrintLine(" Nombre de phrases :" + Number(Count(exercise.sentences)));
  paper.PrintLine(" ");
  for (const Sentence& sentence : exercise.sentences) {
    for (const std::string& line : PaperLines(sentence.Line(), kLineWidth - 1)) paper.PrintLine(line);
  }
  return paper;
}

Paper WorkSheet(const Exercise& exercise, const SheetSettings& settings, Random& random) {
  Paper paper;
  paper.PrintLine(" N O M : ___________________________      " + exercise.title);
  RuleOff(paper);
  paper.Print(" Sur les petits traits, écris :"_cp);
  for (const Proposal& answer : exercise.answers) {
    // The first answer goes on the line that the instruction left open; the tab lines up the
    // others beneath it.
    paper.Tab(30);
    paper.PrintLine(answer.IsNothing() ? "- ou n'écris rien"_cp : "-" + TrimmedRight(answer.Label()));
  }
  RuleOff(paper);

  // A copy, because the shuffle must not change the order of the exercise itself.
  std::vector<Sentence> sentences = exercise.sentences;
  if (settings.at_random) random.Shuffle(sentences);
  // `first + count` must not exceed the number of sentences, or the span is undefined. After a
  // shuffle, taking the first `count` draws that many without repeating an entry.
  for (const Sentence& sentence : std::span(sentences).subspan(settings.first, settings.count)) {
    // The text must still hold its gap, which FillGap requires.
    const std::string text = FillGap(sentence.text, Repeat('_', settings.answer_space));
    for (const std::string& line : PaperLines(text, kLineWidth - 2)) {
      paper.PrintLine(line);
      paper.PrintLine(" ");
    }
  }
  return paper;
}

void ListCardHeading(TextDevice& out, const Card& card, std::string_view date) {
  out.Print(kRedInk, "FICHE DE " + card.name);
  out.NextZone();
  out.PrintLine(date);
  out.PrintLine(Repeat('=', kLineWidth - 1));
}

void ListResult(TextDevice& out, const ResultRecord& result) {
  out.Print(kYellowInk, result.title);
  out.Tab(40);
  if (result.finished) {
    // The tries are the errors plus the right answers that a finished exercise needs: 3 errors
    // give 23.
    out.PrintLine({kLightCyan, kBlue}, "fait en" + Number(result.errors + kRightAnswersNeeded) + "coups dont" +
                                           Number(result.errors) + "erreur" + Plural(result.errors) + ".");
  } else {
    out.PrintLine({kLightGreen, kBlue}, "Exercice inachevé"_cp);
  }
}

}  // namespace preau::spelling
