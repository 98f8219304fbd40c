/*
 * Takes the exercise on the desk through the teacher's questions to a saved file. The file name
 * comes first and is asked again until it is accepted, then comes the description; giving up at
 * either question saves nothing. Only the complete pair goes on to be saved, and a RunFailure
 * there ends in a report and a warning. An exercise too short for a pupil to finish is saved all
 * the same, with a warning in place of the plain notice.
 */
#include "spelling/saving.h"

#include "spelling/card.h"
#include "spelling/form.h"
#include "spelling/progress.h"
#include "spelling/widgets.h"
#include "toolkit/school/names.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {
namespace {

bool AcceptFileName(Machine& m, const Classroom& classroom, const std::string& file) {
  FileNaming naming{[](std::string_view name) { return std::string(name); }, OwnFiles(), {}};
  // Pupils yet to come have a claim on these names too.
  if (file.ends_with(Upper(kCardExtension))) naming.reserved.push_back(file);
  if (!AcceptTitle(m, kNotices, file, naming)) return false;
  // A name already in the list has a place below the limit, so it passes even when the list is
  // full. A new name gets the count of the list as its place and is refused once that count
  // reaches kMostExercises.
  if (PlaceIn(classroom.exercises, file) >= kMostExercises) {
    ShowWarning(m, kNotices.teacher,
                {"Il y a déjà"_cp + Number(kMostExercises) + "exercices : c'est le maximum.",
                 "Donnez le nom d'un exercice à remplacer."_cp});
    return false;
  }
  return !m.files.Exists(file) || Confirm(m, "Le fichier " + file + " existe déjà."_cp, "Le remplacer ?");
}

std::optional<std::string> AskForList(Machine& m, std::string_view question, const std::string& present,
                                      int longest) {
  ShowHeading(m, "SAUVEGARDE DE L'EXERCICE");
  ShowPage(m, {kWhiteInk, " Les élèves trouveront son nom et sa description dans la liste des exercices."_cp});
  const std::optional<std::string> typed = AskText(m, question, present, longest);
  return typed ? std::optional(Trimmed(*typed)) : std::nullopt;
}

std::optional<ListedExercise> AskListing(Machine& m, const Classroom& classroom) {
  const Desk& desk = classroom.desk;
  std::string file;
  do {
    // Giving up and entering only blanks both come out as an empty string, and both end the
    // questions.
    file = Upper(AskForList(m, "Nom du fichier :", desk.listed.file, kLongestFileName).value_or(""));
    if (file.empty()) return std::nullopt;
  } while (!AcceptFileName(m, classroom, file));

  // An exercise that has no file yet proposes its title as the description, cut to the length the
  // answer may have.
  const std::string& present = desk.listed.file.empty() ? desk.exercise.title : desk.listed.description;
  const auto description = AskForList(m, "Description :", Left(present, kLongestDescription), kLongestDescription);
  // An empty description is accepted; only giving up the question cancels the save.
  if (!description) return std::nullopt;
  return ListedExercise{file, *description};
}

}  // namespace

void SaveUnderAName(Machine& m, Classroom& classroom) {
  const int sentences = Count(classroom.desk.exercise.sentences);
  if (sentences == 0) return ShowWarning(m, kNotices.teacher, {"Il n'y a aucune phrase en mémoire."_cp});
  const std::optional<ListedExercise> listed = AskListing(m, classroom);
  if (!listed) return;
  try {
    SaveDesk(m.files, classroom, *listed);
  } catch (const RunFailure& failure) {
    m.Report(failure);
    return ShowWarning(m, kNotices.teacher, {"L'exercice n'a pas pu être sauvegardé."_cp, failure.what()});
  }
  const std::string done = "L'exercice " + listed->file + " est sauvegardé."_cp;
  if (sentences >= kRightAnswersNeeded) return ShowNotice(m, kNotices.teacher, {done});
  const std::string how_many =
      sentences == 1 ? "qu'une phrase" : "que" + Number(sentences) + "phrase" + Plural(sentences);
  ShowWarning(m, kNotices.teacher,
              {done, "Attention, il n'a " + how_many + " : il en faut" + Number(kRightAnswersNeeded) +
                         "pour qu'un élève puisse le terminer."_cp});
}

}  // namespace preau::spelling
