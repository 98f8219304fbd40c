/*
 * Runs the program from its main menu. InitProgram loads the classroom once and gives the main
 * loop one turn of the menu to repeat, along with what to show after a failure. A turn that
 * returns nothing leads back to the menu, while an Ending closes the program.
 */
#include "storyindex/program.h"

#include "storyindex/information.h"
#include "storyindex/menu.h"
#include "storyindex/play.h"
#include "storyindex/pupils.h"
#include "storyindex/teacher.h"
#include "storyindex/title.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"

namespace preau::storyindex {
namespace {

// In the order of the menu's items, since the chosen item number is compared with these values.
enum MainItem { kPlay, kDiskette, kInformation, kResults, kLauncher, kQuit };

// The diskette gets a pupil list of one, in the same format as the pupil file. An unknown name
// yields no file.
void StoreResults(Machine& m) {
  StoreOnDiskette(m, kNotices.pupil, [&](const std::string& name) -> std::optional<DisketteFile> {
    const std::optional<Pupil> pupil = LoadPupilRecord(m.files, name);
    if (!pupil) return std::nullopt;
    return DisketteFile{DisketteFileName(pupil->name, kExtension), PupilItems({*pupil})};
  });
}

std::optional<Ending> RunMainMenu(Machine& m, const Classroom& classroom) {
  m.screen.SetMode(Mode::Graphics480);
  DrawTitleScreen(m, classroom.settings.label);
  const Menu menu{.items = {"           J    E   U  ...", " Stocker résultats sur ta DISQUETTE "_cp,
                            "           INFORMATIONS ...", "         VOIR les résultats...      "_cp,
                            "          Retour à DEPART"_cp, "               QUITTER"},
                  .origin = {16, 22},
                  .width = 36,
                  .colour = kLightGreen,
                  .highlight = kWhite};
  m.draw.Box({{160, 246}, {460, 362}}, kGreen);
  // Escape counts as QUITTER, so it too goes through the confirmation.
  switch (MenuSelect(m, menu).ItemOr(kQuit)) {
    case kPlay: PlayText(m, classroom); break;
    case kDiskette: StoreResults(m); break;
    case kInformation: ShowInformation(m); break;
    case kResults: TeacherMenu(m, classroom.settings); break;
    case kLauncher: return ReturnToLauncher(m);
    default: return ConfirmQuit(m, {{30, 42}, {kWhite}, "QUITTER ? Confirmez  O/N "});
  }
  return std::nullopt;
}

void HandleRunError(Machine& m) {
  m.speaker.Beep();
  m.screen.Clear({kWhite});
  m.screen.Print("ERREUR");
  PressAnyKey(m);
}

}  // namespace

Ending InitProgram(Machine& m) {
  // Outside the loop: without its settings and its titles the program has nothing to offer.
  const Classroom classroom = LoadClassroom(m.files);
  // The turns borrow the classroom by reference, which holds because it lives until the loop has
  // returned. It is not loaded again between turns.
  return RunMainLoop(m, {.turn = [&] { return RunMainMenu(m, classroom); },
                         .on_failure = [&] { HandleRunError(m); },
                         .notices = kNotices});
}

}  // namespace preau::storyindex
