/*
 * Drives the program from its main menu, one item a turn, over a single Classroom that the turns
 * share. A turn draws the title screen, carries out the chosen item and gives back nothing to go
 * on; only the launcher and quit items can give an Ending. InitProgram hands loading, turns and
 * failure handling to the shared main loop as callbacks.
 */
#include "reconstitution/program.h"

#include "reconstitution/information.h"
#include "reconstitution/login.h"
#include "reconstitution/teacher.h"
#include "reconstitution/widgets.h"
#include "reconstitution/work.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"

namespace preau::reconstitution {
namespace {

// Must keep the order of the items in RunMainMenu, whose chosen index is compared with these
// values.
enum MainItem { kWork, kDiskette, kInformation, kResults, kLauncher, kQuit };

constexpr auto kBanner = std::to_array<PageItem>({
    Ink{kYellow, kBlue},
    Block{4, 19},
    "  ███████   ██        ██████   ██    ██  "_cp,
    "  ██    ██  ██       ██    ██  ██    ██  "_cp,
    "  ██    ██  ██       ██    ██  ██    ██  "_cp,
    "  ███████   ██       ██    ██  ██    ██  "_cp,
    "  ██        ██       ██    ██   ██  ██   "_cp,
    "  ██        ██       ██    ██    ████    "_cp,
    "  ██        ███████   ██████      ██     "_cp,
    DoubleFrame(Cols{18, 60}, Rows{3, 11}),
});

void ShowTitleScreen(Machine& m, std::string_view label) {
  m.screen.SetMode(Mode::Text80);
  ShowPage(m, {Ink{kLightRed}, Unended{"PLOV"}, Ink{kWhite}, " de texte."});
  ShowLabel(m, label, {kLightGreen}, 72);
  ShowPage(m, kBanner);
}

void ReceivePupil(Machine& m, Classroom& classroom) {
  ShowPupilRules(m, classroom.settings);
  // With no pupil, after an empty name, control simply returns to the main menu.
  if (std::optional<Pupil> pupil = LoginPupil(m, classroom)) ChooseText(m, classroom, *pupil);
}

void StoreResults(Machine& m) {
  // A name that is not in the list gives no file. Otherwise the file is named after the spelling
  // in the list, not the one passed in, and holds the pupil's name and status letters as the
  // pupils file does.
  StoreOnDiskette(m, kNotices.pupil, [&](const std::string& name) -> std::optional<DisketteFile> {
    const std::optional<Pupil> pupil = FindPupil(m.files, name);
    if (!pupil) return std::nullopt;
    return DisketteFile{DisketteFileName(pupil->name, ".plv"), PupilItems({*pupil})};
  });
}

std::optional<Ending> RunMainMenu(Machine& m, Classroom& classroom) {
  ShowTitleScreen(m, classroom.settings.label);
  const Items items = {
      "         TRAVAIL  des  élèves...     "_cp, " STOCKER les résultats sur ta disquette"_cp,
      "              Informations...        ",    "        VOIR les résultats ...       "_cp,
      "            Retour  à DEPART         "_cp, "                QUITTER              ",
  };
  // Escape counts as the quit item, so it too goes through the confirmation.
  switch (MenuSelect(m, {items, {13, 20}, kMenuInk}).ItemOr(kQuit)) {
    case kWork: ReceivePupil(m, classroom); break;
    case kDiskette: StoreResults(m); break;
    case kInformation: ShowInformation(m, classroom.titles); break;
    case kResults: TeacherMenu(m, classroom); break;
    case kLauncher: return ReturnToLauncher(m);
    default: return ConfirmQuit(m, {{25, 2}, {kYellow}, "QUITTER ?  Confirmez  O/N             "});
  }
  return std::nullopt;
}

void HandleRunError(Machine& m) {
  ShowPage(m, {Cleared{{kWhite}}, "ERREUR"});
  m.keyboard.Wait();
}

}  // namespace

Ending InitProgram(Machine& m) {
  // Lives as long as the main loop, since the callbacks hold it by reference; a change made in the
  // teacher's menu is thus there for the next turn.
  Classroom classroom;
  return RunMainLoop(m, {.start = [&] { LoadClassroom(m.files, classroom); },
                         .turn = [&] { return RunMainMenu(m, classroom); },
                         .on_failure = [&] { HandleRunError(m); },
                         .notices = kNotices});
}

}  // namespace preau::reconstitution
