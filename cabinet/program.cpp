/*
 * Joins the game's screens under the shared main loop. InitProgram owns the one Classroom and
 * lends it by reference to the start step, which loads it, and to the turns, which draw the title,
 * show the menu and carry out one choice. Playing, storing, rules and results give back no Ending;
 * only the launcher and quit items can.
 */
#include "cabinet/program.h"

#include "cabinet/drawing.h"
#include "cabinet/information.h"
#include "cabinet/menu.h"
#include "cabinet/play.h"
#include "cabinet/pupil.h"
#include "cabinet/teacher.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"

namespace preau::cabinet {
namespace {

// The values are positions in the item list of RunMainMenu, so both must keep the same order.
enum MainItem { kPlay, kDiskette, kRules, kResults, kLauncher, kQuit };

void ShowTitleScreen(Machine& m, std::string_view label) {
  DrawCabinet(m);
  ShowLabel(m, label, {kLightGreen});
  m.draw.FillBox({{392, 8}, {631, 36}}, kLightGreen);
  m.draw.FillBox({{416, 12}, {607, 32}}, kBlack);
  m.screen.Print({3, 53}, {kWhite}, "   L '  T O L V E N A   ");
  m.screen.Print({4, 53}, " A U X    T R E S O R S ");
}

void StoreResults(Machine& m, const Classroom& classroom) {
  StoreOnDiskette(m, kNotices.pupil, [&](const std::string& name) -> std::optional<DisketteFile> {
    const std::optional<int> pupil = FindPupil(classroom, name);
    // An unknown name gives no file; a known one gives a list that holds this pupil alone.
    if (!pupil) return std::nullopt;
    const Pupil& kept = classroom.pupils[*pupil];
    return DisketteFile{DisketteFileName(kept.name, ".tlv"), PupilItems({kept})};
  });
}

std::optional<Ending> RunMainMenu(Machine& m, Classroom& classroom) {
  m.screen.SetMode(Mode::Graphics200);
  ShowTitleScreen(m, classroom.label);
  const Menu menu{
      .items = {"          J   E   U  ...", "Stocker résultats sur TA DISQ."_cp, "         REGLE du jeu...",
                "    VOIR les résultats ...    "_cp, "        Retour à DEPART"_cp, "            QUITTER"},
      .origin = {17, 47},
      .frame = kLightGreen,
      .text = kWhite};
  // Leaving the menu without a choice counts as QUITTER, so it still asks for confirmation.
  switch (MenuSelect(m, menu).ItemOr(kQuit)) {
    case kPlay:
      if (const std::optional<int> pupil = EnterPupilName(m, classroom)) PlayCabinet(m, classroom, *pupil);
      break;
    case kDiskette: StoreResults(m, classroom); break;
    case kRules: ShowRules(m); break;
    case kResults: TeacherMenu(m, classroom); break;
    case kLauncher: return ReturnToLauncher(m);
    default: return ConfirmQuit(m, {{25, 2}, {kYellow}, "QUITTER ?  Confirmez  O/N              "});
  }
  return std::nullopt;
}

void HandleRunError(Machine& m) {
  m.speaker.Beep();
  m.screen.SetMode(Mode::Graphics200);
  m.screen.Print({kWhite}, "ERREUR");
  m.keyboard.Wait();
}

}  // namespace

Ending InitProgram(Machine& m) {
  // The lambdas below hold references to this object, so it has to outlive the whole loop.
  Classroom classroom;
  return RunMainLoop(m, {.start = [&] { LoadClassroom(m.files, classroom); },
                         .turn = [&] { return RunMainMenu(m, classroom); },
                         .on_failure = [&] { HandleRunError(m); },
                         .notices = kNotices});
}

}  // namespace preau::cabinet
