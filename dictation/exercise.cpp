/*
 * Runs one exercise on the last record of the card it is given. The pupil reads the text, picks
 * endings and, except at the revision level, retypes erased words, while Run gathers the
 * difficulties. Leaving either asking phase returns before the card is saved, so the errors
 * counted until then are lost with this local copy.
 */
#include "dictation/exercise.h"

#include "dictation/revision.h"
#include "dictation/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::dictation {
namespace {

void ShowResults(Machine& m, const Run& run) {
  ShowPage(m,
           {Cleared{{kWhite}}, Cell{10, 30},
            "Pour trouver" + Number(run.text.WordsToFind()) + "mot" + Plural(run.text.WordsToFind()) + ",",
            Cell{12, 29}, "tu as eu" + Number(run.difficulties) + "difficulté"_cp + Plural(run.difficulties) + ".",
            Framed{{Cols{20, 60}, Rows{7, 15}}, {kYellow}, Frame::Double}, Cell{7, 35}, " Résultats "_cp});
  PauseForKey(m);
}

}  // namespace

Outcome RunExercise(Machine& m, const Text& text, PupilCard card) {
  // Copied before AskEndings raises the error counts, because ClearRevisedErrors is given the card
  // both as it was and as it is now.
  const PupilCard at_start = card;
  ResultRecord& record = card.records.back();
  const bool erases = record.text.level != Level::Revision;
  Run run{text, card};
  ShowTextPhase(m, text);
  if (AskEndings(m, run) == Outcome::Left) return Outcome::Left;
  if (erases && RewriteErasedWords(m, run) == Outcome::Left) return Outcome::Left;

  record.done = true;
  record.score = SignedNumber(run.difficulties) + " err. / sur" + SignedNumber(text.WordsToFind());
  if (record.text.level == Level::Revision) ClearRevisedErrors(card, at_start, record.text);
  SavePupilCard(m.files, card);

  // A last look at the finished text.
  if (erases) {
    PauseForKey(m);
  } else {
    DELAI(m, kGlance);
  }
  ShowResults(m, run);
  return Outcome::Done;
}

}  // namespace preau::dictation
