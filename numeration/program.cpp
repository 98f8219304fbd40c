/*
 * Runs the main menu as a loop of turns. InitProgram owns the classroom and the pupil who is
 * staying, and RunMainLoop calls back for loading, for each turn and after a failure. A turn draws
 * the title screen, takes one choice and runs it. It returns nothing to carry on, while the last
 * two rows can return an ending. Rows below kDiskette are exercises, and their index is used
 * directly as the Exercise value.
 */
#include "numeration/program.h"

#include <utility>

#include "numeration/information.h"
#include "numeration/pupil.h"
#include "numeration/teacher.h"
#include "numeration/widgets.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"

namespace preau::numeration {
namespace {

/// The exercises come before these, in their own order.
enum MainItem { kDiskette = kExerciseCount, kInformation, kResults, kLauncher, kQuit };

// The order is binding: the first seven rows follow the values of Exercise and the other five
// those of MainItem. A row moved here alone would start something else.
Items MainItems() {
  return {
      "    CLASSEMENT  d'entiers ou de Nbres à virgule...  "_cp,
      "        ADDITION et SOUSTRACTION d'une unité...     "_cp,
      "     Ecrire un nombre dans un ENCADREMENT donné...  "_cp,
      " Ecriture en CHIFFRES de nombres écrits en lettres.."_cp,
      " MULTIPLICATION et/ou DIVISION par 10,100 ou 1000...",
      " JEU : découvrir un nombre choisi par l'ordinateur.."_cp,
      "               C O N V E R S I O N S . . .          ",
      "       Stocker les résultats sur TA DISQUETTE       "_cp,
      "                    INFORMATIONS...                 ",
      "              VOIR les résultats ...                "_cp,
      "                  Retour à DEPART                   "_cp,
      "                      QUITTER                       ",
  };
}

void ShowTitleScreen(Machine& m, std::string_view label) {
  // The title screen is redrawn on each turn, so the text mode is set again whatever the last
  // choice has left on the screen.
  m.screen.SetMode(Mode::Text80);
  ShowPage(m, {Cleared{{kWhite}}, Cell{1, 2}, Ink{kLightRed}, "DAXILOPE"});
  ShowLabel(m, label, {kLightGreen}, 72);
  ShowPage(m, {Cell{4, 5}, Ink{kYellow}, " D  A  X  I  L  O  P  E ", Framed{FullRows(2, 6), {kYellow}}});
}

void StoreResults(Machine& m, const Classroom& classroom) {
  StoreOnDiskette(m, kNotices.pupil, [&](const std::string& name) -> std::optional<DisketteFile> {
    // The typed name is looked up in the class list first, and the spelling kept there names the
    // card file. An unlisted name gives no file.
    const std::optional<std::string> kept = classroom.KeptName(name);
    if (!kept) return std::nullopt;
    return DisketteFile{CardFile(*kept), CardItems(LoadPupilCard(m.files, *kept))};
  });
}

/// `staying` is the pupil who has just asked to go on working. Anything but an exercise forgets that pupil.
std::optional<Ending> RunMainMenu(Machine& m, Classroom& classroom, std::optional<Visit>& staying) {
  // The visit is taken out before anything else happens, so every branch but the exercise leaves
  // it empty. A failure in mid-turn has the same effect: the next exercise asks for a name.
  std::optional<Visit> visit = std::exchange(staying, std::nullopt);
  ShowTitleScreen(m, classroom.settings.label);
  // Kept in a variable because the row's text is also passed to ReceivePupil as the title, which
  // is still needed while the level is being chosen.
  const Items items = MainItems();
  const int item =
      MDEROUL(m, items, {8, 14}, {kBlack, kCyan}, Tags::Shown, static_cast<int>(Exercise::AddUnit)).ItemOr(kQuit);
  switch (item) {
    case kDiskette: StoreResults(m, classroom); break;
    case kInformation: INFOS(m); break;
    case kResults: FICHELV(m, classroom); break;
    case kLauncher: m.screen.SetInk({kWhite}); return ReturnToLauncher(m);
    case kQuit: return ConfirmQuit(m, {{25, 41}, {kYellow}, "QUITTER ?  Confirmez-vous ?  O/N"});
    // An exercise is the only choice that can fill staying again, with the visit if the pupil goes
    // on or with nothing.
    default: staying = ReceivePupil(m, classroom, std::move(visit), static_cast<Exercise>(item), items[item]);
  }
  return std::nullopt;
}

void HandleRunError(Machine& m) {
  m.screen.Clear({kWhite});
  m.speaker.Beep();
  m.screen.Print("Erreur");
  m.keyboard.Wait();
}

}  // namespace

Ending InitProgram(Machine& m) {
  // Both live here because they must outlast the turns: the callbacks hold references to them for
  // as long as RunMainLoop runs.
  Classroom classroom;
  std::optional<Visit> staying;
  return RunMainLoop(m, {.start = [&] { LoadClassroom(m.files, classroom); },
                         .turn = [&] { return RunMainMenu(m, classroom, staying); },
                         .on_failure = [&] { HandleRunError(m); },
                         .notices = kNotices});
}

}  // namespace preau::numeration
