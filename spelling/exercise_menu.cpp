/*
 * Runs the teacher's menu for the exercise on the classroom's desk. ExerciseMenu repeats RunOnce,
 * and the Next it returns says whether to show the menu again, to add that loading is done, or to
 * leave. GiveUpChanges comes before the choices that replace the exercise or leave, while the
 * others work on the desk as it is. A failure is dealt with here as long as there is unsaved work
 * to protect.
 */
#include "spelling/exercise_menu.h"

#include "spelling/chooser.h"
#include "spelling/editor.h"
#include "spelling/form.h"
#include "spelling/layout.h"
#include "spelling/printing.h"
#include "spelling/saving.h"
#include "spelling/widgets.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {
namespace {

// In the order of the items in RunOnce, since the menu's position is compared with these values.
enum ExerciseItem { kCreate, kLoad, kSave, kCorrect, kShow, kPrint, kBack };

/// Prints the lines of `text`, its characters from `from` up to `to` in yellow.
void ShowMarked(Machine& m, std::string_view text, const Lines& lines, std::size_t from, std::size_t to) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    // Each line is looked up from where the last one ended, so a space left out at a line break
    // does not shift the yellow part.
    at = text.find(line, at);
    for (const char character : line) {
      m.screen.Print(at >= from && at < to ? kYellowInk : kWhiteInk, std::string{character});
      ++at;
    }
    m.screen.PrintLine();
  }
}

void ShowSentences(Machine& m, const Exercise& exercise) {
  constexpr int kSentencesPerScreen = 10;
  for (int shown = 0; const Sentence& sentence : exercise.sentences) {
    const std::string& answer = exercise.answers[sentence.answer].text;
    // The gap's place in the whole line: the length of the number and separator, plus its place in
    // the text. For "1 Il ... bu" that is 2 + 3 = 5; with the answer "a" the line becomes "1 Il a
    // bu" and character 5 is yellow.
    const std::size_t gap = sentence.Line().size() - sentence.text.size() + sentence.text.find(kGap);
    const std::string text = sentence.Line().replace(gap, kGap.size(), answer);
    const Lines lines = Wrap(text, kLineWidth);
    // The page is turned before a sentence that would reach the key line, or after ten, so no
    // sentence is split between two screens.
    if (shown == kSentencesPerScreen || m.screen.Cursor().row + Count(lines) >= kKeyLine.at.row) {
      ShowPage(m, {kKeyLine, Cleared{kWhiteInk}, Cell{2, 1}});
      shown = 0;
    }
    ShowMarked(m, text, lines, gap, gap + answer.size());
    ++shown;
  }
  // The last page has no further sentence to turn it, so it waits here.
  PressAnyKey(m);
}

void ShowAnswerCounts(Machine& m, const Exercise& exercise) {
  const int sentences = Count(exercise.sentences);
  const std::string heading =
      sentences == 1 ? " Dans la phrase, il y a:" : " Dans les" + Number(sentences) + "phrases, il y a:";
  ShowPage(m, {Cleared{kWhiteInk}, heading, "", ""});
  for (int i = 0; i < Count(exercise.answers); ++i) {
    const std::string& text = exercise.answers[i].text;
    // Trimming makes an empty answer and one of spaces read the same.
    m.screen.PrintLine("       -" + Number(exercise.Uses(i)) + "fois " +
                       (Trimmed(text).empty() ? "pas de terminaison" : text));
  }
  PressAnyKey(m);
}

void ShowWithAnswers(Machine& m, const Exercise& exercise) {
  ShowPage(m, {Cleared{kWhiteInk}, Cell{2, 1}});
  if (exercise.sentences.empty()) {
    m.speaker.Beep();
    return ShowPage(m, {" Je n'ai aucune phrase en mémoire."_cp, kKeyLine});
  }
  ShowSentences(m, exercise);
  ShowAnswerCounts(m, exercise);
}

/// Whether nothing unsaved is left: there was none, or the teacher gave it up.
bool GiveUpChanges(Machine& m, Desk& desk) {
  // With nothing unsaved, no question is asked. Agreeing puts back the saved exercise, which is
  // empty for one that was never saved; refusing leaves the work and gives false.
  if (desk.IsUnsaved() &&
      Confirm(m, "Votre travail sur cet exercice n'est pas sauvegardé : il sera perdu."_cp, "L'abandonner ?")) {
    desk.exercise = desk.saved;
  }
  return !desk.IsUnsaved();
}

enum class Next { Menu, MenuAfterLoading, MainMenu };

Next Load(Machine& m, Classroom& classroom) {
  const std::optional<ListedExercise> chosen = ChooseExercise(m, kNotices.teacher, classroom.exercises);
  // Choosing nothing, or having no exercise to choose, leaves this menu altogether.
  if (!chosen) return Next::MainMenu;
  LoadDesk(m.files, classroom, *chosen);
  return Next::MenuAfterLoading;
}

Next RunOnce(Machine& m, Classroom& classroom, Next state) {
  const Items items = {" CREER un nouvel exercice ",
                       " CHARGER un exercice déjà créé"_cp,
                       " SAUVEGARDER l'exercice créé"_cp,
                       " CORRIGER",
                       " VOIR les phrases avec la réponse"_cp,
                       " IMPRIMER l'exercice créé ou chargé"_cp,
                       " RETOUR"};
  ShowPage(m, {Cleared{kYellowInk}, Framed{{Cols{15, 65}, Rows{3, 13}}, kYellowInk, Frame::Double}, Cell{3, 27},
               kSubtitle});
  // Shown for one round, as the choices other than loading return Menu or MainMenu.
  if (state == Next::MenuAfterLoading) m.screen.Print({22, 1}, " Chargement terminé."_cp);
  const int item = MenuSelect(m, {items, {4, 24}, kWhiteInk}).ItemOr(kBack);

  Desk& desk = classroom.desk;
  // A refusal shows the menu again before anything on the desk is touched.
  if ((item == kCreate || item == kLoad || item == kBack) && !GiveUpChanges(m, desk)) return Next::Menu;
  switch (item) {
    case kCreate:
      // The saved copy is emptied too, so the new exercise counts as unsaved once it has a title.
      desk = {};
      CreateExercise(m, desk.exercise);
      break;
    case kLoad: return Load(m, classroom);
    case kSave: SaveUnderAName(m, classroom); break;
    case kCorrect: CorrectExercise(m, desk.exercise); break;
    case kShow: ShowWithAnswers(m, desk.exercise); break;
    case kPrint: PrintMenu(m, desk.exercise); break;
    default: return Next::MainMenu;
  }
  return Next::Menu;
}

}  // namespace

void ExerciseMenu(Machine& m, Classroom& classroom) {
  for (Next next = Next::Menu; next != Next::MainMenu;) {
    try {
      // When RunOnce throws, this assignment does not happen and next keeps its old value. The
      // handler therefore sets Menu, or the message about loading could appear again.
      next = RunOnce(m, classroom, next);
    } catch (const RunFailure& failure) {
      // A failure must not cost the teacher what was typed.
      if (!classroom.desk.IsUnsaved()) throw;
      m.Report(failure);
      ShowWarning(m, kNotices.teacher, {failure.what()});
      next = Next::Menu;
    }
  }
}

}  // namespace preau::spelling
