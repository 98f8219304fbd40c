/*
 * Runs the main menu of the program. InitProgram gives the main loop three callbacks: the start
 * fills an optional Classroom, each turn shows the menu once and carries out the choice, and a
 * failure shows a short message. If the files cannot be read the Classroom stays empty, and the
 * turn ends the program as failed.
 */
#include "themes/program.h"

#include "themes/information.h"
#include "themes/pupil.h"
#include "themes/teacher.h"
#include "themes/widgets.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"
#include "toolkit/school/notice.h"

namespace preau::themes {
namespace {

// The values are places in the menu of AskMainItem, from 0, so both lists must change together.
enum MainItem { kWork, kDiskette, kInformation, kResults, kLauncher, kQuit };

// The frame leaves rows 17 to 22 for the six items, and columns 28 to 62 for their 34 characters,
// which start at column 29.
constexpr Area kMenuPanel{Cols{27, 63}, Rows{16, 23}};

// clang-format off
constexpr auto kTitle = std::to_array<PageItem>({
    Cleared{{kWhite}}, Ink{kLightRed}, "BRUZ",
    Cell{3, 8}, kPlainInk, " Exercice polyvalent de lecture, de vocabulaire et d'orthographe.",
    Block{6, 17},
    " ████████    ████████    ██     ██   █████████ "_cp,
    " ██     ██   ██     ██   ██     ██         ██  "_cp,
    " ██     ██   ██     ██   ██     ██       ███   "_cp,
    " ████████    ████████    ██     ██      ███    "_cp,
    " ██     ██   ██   ██     ██     ██     ███     "_cp,
    " ██     ██   ██    ██    ██     ██    ██       "_cp,
    " ████████    ██     ██    ███████    █████████ "_cp,
    Framed{{Cols{16, 64}, Rows{5, 13}}, kYellowInk, Frame::Double},
    Blanked{kMenuPanel, kPanelInk}, Framed{kMenuPanel, kPanelInk, Frame::Double},
});
// clang-format on

void StoreResults(Machine& m, const Classroom& classroom) {
  StoreOnDiskette(m, kNotices.pupil, [&](const std::string& name) -> std::optional<DisketteFile> {
    // The name given may differ in spelling from the one in the list. The file is named after the
    // latter, and holds a list of one pupil in the layout of the pupils' file.
    const std::optional<int> pupil = PlaceOf(classroom.pupils, name);
    if (!pupil) return std::nullopt;
    const Pupil& kept = classroom.pupils[*pupil];
    return DisketteFile{DisketteFileName(kept.name, ".brz"), PupilItems({kept})};
  });
}

int AskMainItem(Machine& m) {
  const Menu menu{{"        TRAVAIL des élèves...     "_cp, "Stocker résultats sur ta DISQUETTE"_cp,
                   "          Informations...         ", "      VOIR les résultats ...      "_cp,
                   "         Retour à DEPART          "_cp, "             QUITTER              "},
                  {17, 29},
                  kPanelInk};
  // A function key only reopens the menu on the same item, except on kQuit, where it is taken as
  // the choice.
  Choice choice = MenuSelect(m, menu);
  while (FunctionNumber(choice.key) > 0 && choice.item != kQuit) choice = MenuSelect(m, menu, choice.item);
  // Leaving without an item counts as kQuit, which still asks for confirmation.
  return choice.ItemOr(kQuit);
}

std::optional<Ending> RunMainMenu(Machine& m, Classroom& classroom) {
  ShowPage(m, kTitle);
  ShowLabel(m, classroom.settings.label, {kLightGreen});
  switch (AskMainItem(m)) {
    case kWork: ReceivePupil(m, classroom); break;
    case kDiskette: StoreResults(m, classroom); break;
    case kInformation: ShowInformation(m); break;
    case kResults: TeacherMenu(m, classroom); break;
    case kLauncher: return ReturnToLauncher(m);
    default: return ConfirmQuit(m, {{25, 2}, {kYellow}, "QUITTER ?  Confirmez  O/N           "});
  }
  // No ending: the menu comes back at the next turn.
  return std::nullopt;
}

void HandleRunError(Machine& m) {
  m.speaker.Beep();
  // The ink in force may be one that does not show.
  m.screen.Print({kWhite, kRed}, " THEME ABSENT ");
  m.keyboard.Pause();
}

// Going on without the list would put an empty one in its place at the first registration.
std::optional<Classroom> OpenClassroom(Machine& m) {
  try {
    return LoadClassroom(m.files);
  } catch (const RunFailure& failure) {
    m.Report(failure);
    ShowWarning(m, kNotices.teacher,
                {"Le programme ne peut pas démarrer."_cp, Left(failure.what(), 300),
                 "Corrigez ce fichier, ou remettez-le depuis une sauvegarde."});
    return std::nullopt;
  }
}

}  // namespace

Ending InitProgram(Machine& m) {
  std::optional<Classroom> classroom;
  return RunMainLoop(m, {.start = [&] { classroom = OpenClassroom(m); },
                         .turn = [&] { return classroom ? RunMainMenu(m, *classroom) : Ending::Failed; },
                         .on_failure = [&] { HandleRunError(m); },
                         .notices = kNotices});
}

}  // namespace preau::themes
