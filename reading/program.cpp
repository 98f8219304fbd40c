/*
 * Shows the title screen and main menu, then sends the user to the exercises, diskette copy,
 * information, results, utility or way out. InitProgram owns one Classroom, has it loaded at the
 * start, and lends it by reference to each menu turn, so pupils registered in one turn are known
 * in the next. A turn gives an Ending only through the launcher or quit entries.
 */
#include "reading/program.h"

#include "reading/card.h"
#include "reading/catalogue.h"
#include "reading/information.h"
#include "reading/key_line.h"
#include "reading/pupil.h"
#include "reading/teacher.h"
#include "reading/utility.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"
#include "toolkit/widgets/big_words.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::reading {
namespace {

// RunMainMenu compares the chosen position with these values, so their order must stay that of its
// menu lines: the fourth line, results, is kResults, 3.
enum MainItem { kExercises, kDiskette, kInformation, kResults, kUtility, kLauncher, kQuit };

/// Draws the title screen.
void TITRE(Machine& m, std::string_view label) {
  ShowPage(m, {Cleared{{kWhite}}, Ink{kLightRed}, "TAVI"});
  ShowLabel(m, label, {kMagenta});
  DrawBlockLetters(m, {3, 2}, {kLightRed}, "TA");
  DrawBlockLetters(m, {3, 18}, {kWhite}, "BLEAU");
  DrawBlockLetters(m, {9, 10}, {kLightRed}, "VI");
  DrawBlockLetters(m, {9, 26}, {kWhite}, "VANT");
  ShowPage(m, {Framed{FullRows(2, 14), {kYellow}}, Framed{{Cols{1, 16}, Rows{22, 25}}, {kMagenta}}, Block{23, 2},
               "    Préau"_cp, "   Lecture"});
}

void StoreResults(Machine& m, const Classroom& classroom) {
  StoreOnDiskette(m, kNotices.pupil, [&](const std::string& name) -> std::optional<DisketteFile> {
    // The file name and the card both come from the spelling kept in the class list, not from what
    // was typed. A name not in the list gives no file.
    const std::optional<std::string> kept = KeptName(classroom, name);
    if (!kept) return std::nullopt;
    return DisketteFile{CardFile(*kept), CardItems(LoadPupilCard(m.files, *kept))};
  });
}

std::optional<Ending> RunMainMenu(Machine& m, Classroom& classroom) {
  m.screen.SetMode(Mode::Text80);
  TITRE(m, classroom.settings.label);
  const Items items = {
      "              EXERCICES...            ", "  Stocker résultats sur TA DISQUETTE  "_cp,
      "            INFORMATIONS...           ", "        VOIR les résultats...         "_cp,
      "             UTILITAIRE ...           ", "           Retour à DEPART            "_cp,
      "               QUITTER                ",
  };
  // A menu left without an item counts as kQuit, which falls to the default case and asks for
  // confirmation.
  switch (AskMenu(m, {.items = items, .origin = {15, 32}, .ink = {kWhite}, .tags = false}).ItemOr(kQuit)) {
    case kExercises:
      // Without a loaded series nobody is received, and the turn ends.
      if (const auto series = CHARGDON(m, classroom.settings)) ReceivePupils(m, classroom, *series);
      break;
    case kDiskette: StoreResults(m, classroom); break;
    case kInformation: INFO(m, classroom.settings); break;
    case kResults:
      if (CheckAccessCode(m, classroom) == Lock::Opened) TeacherMenu(m, classroom);
      break;
    case kUtility:
      if (CheckAccessCode(m, classroom) == Lock::Opened) RunUtility(m);
      break;
    case kLauncher: return ReturnToLauncher(m);
    default: return ConfirmQuit(m, {{25, 2}, {kWhite}});
  }
  return std::nullopt;
}

void HandleRunError(Machine& m) {
  m.speaker.Beep();
  // The failed turn may have left another screen mode or width, so 80 columns are restored before
  // anything is placed at column 32.
  m.screen.SetMode(Mode::Text80);
  ShowPage(m, {Cell{10, 32}, Ink{kWhite}, " SERIE ABSENTE ", kKeyLine});
}

}  // namespace

Ending InitProgram(Machine& m) {
  Classroom classroom;
  return RunMainLoop(m, {.start = [&] { LoadClassroom(m.files, classroom); },
                         .turn = [&] { return RunMainMenu(m, classroom); },
                         .on_failure = [&] { HandleRunError(m); },
                         .notices = kNotices});
}

}  // namespace preau::reading
