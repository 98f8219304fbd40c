/*
 * Sets up the class data and runs the main menu, from which the games, the records and the
 * diskette copy are reached. InitProgram owns the one Classroom and gives RunMainLoop three
 * callbacks that share it or the machine: loading at the start, one menu per turn, and an error
 * page after a failure. A turn yields an Ending only through the launcher or quit items; the other
 * items yield an empty result.
 */
#include "wordquiz/program.h"

#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"
#include "toolkit/school/names.h"
#include "toolkit/widgets/page.h"
#include "wordquiz/information.h"
#include "wordquiz/pupil.h"
#include "wordquiz/records.h"
#include "wordquiz/widgets.h"

namespace preau::wordquiz {
namespace {

// The values are positions in the `items` of RunMainMenu, so both must keep the same order.
enum MainItem { kGame, kDiskette, kAims, kRecords, kReset, kLauncher, kQuit };

void Start(Machine& m, Classroom& classroom) {
  m.screen.SetMode(Mode::Graphics480);
  ShowPage(m, {Ink{kGrey}, "KORVELI", Cell{1, 1}, Ink{kLightRed}, "KORV", kGlance / 2});
  m.SeedFromClock();
  // The records come after the catalogue, whose themes they match index by index.
  LoadEach(m, {[&] { LoadSettings(m.files, classroom); }, [&] { LoadUnfinished(m.files, classroom.unfinished); },
               [&] { LoadCatalogue(m.files, classroom); }, [&] { LoadRecords(m.files, classroom); }});
}

void StoreResults(Machine& m, const Classroom& classroom) {
  StoreOnDiskette(m, kNotices.pupil, [&](const std::string& typed) -> std::optional<DisketteFile> {
    // The name goes through PupilName and KeptName as in ReceivePupil, then serves both to find
    // the results and to name the file.
    const std::string name = KeptName(classroom, PupilName(Left(typed, kLongestName)));
    const std::optional<ItemWriter> items = ResultItems(classroom, name);
    if (!items) return std::nullopt;
    return DisketteFile{DisketteFileName(name, ".krv"), *items};
  });
}

std::optional<Ending> RunMainMenu(Machine& m, Classroom& classroom) {
  m.screen.SetMode(Mode::Graphics480);
  m.screen.Print({kWhite}, "KORV");
  TITRE(m);
  ShowLabel(m, classroom.settings.label, {kLightGreen});
  const Items items = {
      "           J     E     U ...        ",    " Stocker résultats sur TA DISQUETTE "_cp,
      "          BUT pédagogique...        "_cp, "           VOIR les records ...     ",
      "     Mise à ZERO des records ...    "_cp, "          Retour à DEPART           "_cp,
      "              QUITTER               ",
  };
  // Leaving the menu without a choice counts as quitting, which still asks for confirmation.
  switch (AskMenu(m, GraphicsMenu{items, {21, 27}, kCyan}).ItemOr(kQuit)) {
    case kGame: ReceivePupil(m, classroom); break;
    case kDiskette: StoreResults(m, classroom); break;
    case kAims: BUTPEDA(m, kLastSlot); break;
    case kRecords: ShowRecords(m, classroom); break;
    case kReset: ResetRecords(m, classroom); break;
    case kLauncher: return ReturnToLauncher(m);
    default: return ConfirmQuit(m, {{30, 2}, {kYellow}});
  }
  return std::nullopt;
}

void HandleRunError(Machine& m) {
  m.speaker.Beep();
  ShowPage(m, {Cleared{{kWhite}}, "ERREUR"});
  CONTINUE(m);
}

}  // namespace

Ending InitProgram(Machine& m) {
  // The callbacks hold this by reference; it outlives them because RunMainLoop is called within
  // its scope.
  Classroom classroom;
  return RunMainLoop(m, {.start = [&] { Start(m, classroom); },
                         .turn = [&] { return RunMainMenu(m, classroom); },
                         .on_failure = [&] { HandleRunError(m); },
                         .notices = kNotices});
}

}  // namespace preau::wordquiz
