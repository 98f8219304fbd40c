/*
 * Runs the program as a chain of menu turns that share one Classroom. Each turn redraws the title,
 * asks for one line of the main menu and carries it out. Ordinary choices end the turn with an
 * empty result, while the launcher and quit lines hand back whatever their own functions return.
 * Settings, storage place and background flag therefore last from one turn to the next.
 */
#include "operations/program.h"

#include <utility>

#include "operations/custom_menu.h"
#include "operations/help.h"
#include "operations/login.h"
#include "operations/panels.h"
#include "operations/results.h"
#include "operations/widgets.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"
#include "toolkit/school/notice.h"

namespace preau::operations {
namespace {

enum MainItem { kWork, kDiskette, kHelp, kResults, kCustom, kLauncher, kQuit };

constexpr std::uint32_t kNightBlue = 0x000079;

// The background flag is lowered before the picture is loaded and raised again only once
// LoadBackground has returned. If the load throws, the flag stays false and the next title is
// drawn on plain night blue.
void ShowTitleScreen(Machine& m, Classroom& classroom) {
  m.screen.SetMode(Mode::Graphics480);
  m.draw.SetPalette(kBlack, kNightBlue);
  // A failure leads back here: a picture that has failed once is not tried again.
  if (std::exchange(classroom.title_has_background, false)) {
    LoadBackground(m);
    classroom.title_has_background = true;
  }
  m.screen.Print({1, 1}, {kWhite}, "VOLTIAL");
  DrawTitlePanel(m);
  ShowLabel(m, classroom.settings.label, {kLightGreen});
  if (classroom.storage == Storage::Diskette) {
    m.screen.Print({20, 21}, {kYellow}, " Tes résultats iront sur ta disquette. "_cp);
  }
}

// Works as a toggle. Going to the diskette first requires FindDiskette to succeed; otherwise the
// storage stays as it was and no notice is shown from here.
void SwitchStorage(Machine& m, Classroom& classroom) {
  if (classroom.storage == Storage::Diskette) {
    classroom.storage = Storage::PupilList;
    ShowNotice(m, kNotices.pupil, {"Les résultats sont de nouveau gardés dans l'ordinateur."_cp});
  } else if (FindDiskette(m, kNotices.pupil)) {
    classroom.storage = Storage::Diskette;
    ShowNotice(m, kNotices.pupil,
               {"Tes résultats iront sur ta disquette. Laisse-la en place pendant que tu travailles."_cp,
                "Pour les garder de nouveau dans l'ordinateur, choisis encore cette ligne du menu."});
  }
}

std::optional<Ending> RunMainMenu(Machine& m, Classroom& classroom) {
  ShowTitleScreen(m, classroom);
  // The labels must keep the order of MainItem, because the index of the chosen line is compared
  // with those values below.
  const Items items = {
      "       TRAVAIL des élèves ...       "_cp, " Stocker résultats sur TA DISQUETTE "_cp,
      "          MODE  d'emploi...         ",    "        VOIR les résultats...       "_cp,
      "      Opérations SUR MESURE ...     "_cp, "           Retour à DEPART          "_cp,
      "               QUITTER              ",
  };
  const GraphicsMenu menu{.items = items,
                          .origin = {21, 22},
                          .frame = kWhite,
                          .thickness = 1,
                          .ink = kLightGreen,
                          .highlight = kYellow};
  // Leaving the menu without a choice counts as choosing QUITTER, so it still goes through
  // ConfirmQuit.
  switch (AskMenu(m, menu).ItemOr(kQuit)) {
    case kWork: ReceivePupil(m, classroom); break;
    case kDiskette: SwitchStorage(m, classroom); break;
    case kHelp: MODEMPLO(m); break;
    case kResults: RESULTAT(m, classroom.settings); break;
    case kCustom:
      if (const auto custom = RunCustomMenu(m, classroom.settings)) ReceivePupil(m, classroom, custom);
      break;
    case kLauncher: return ReturnToLauncher(m);
    default: return ConfirmQuit(m, {{30, 2}, {kWhite}});
  }
  return std::nullopt;
}

void HandleRunError(Machine& m) {
  // A failure can come from a screen in another state, so the mode is set before the message is
  // printed.
  m.screen.SetMode(Mode::Graphics480);
  m.speaker.Beep();
  m.screen.Print("ERREUR");
  CONTINUE(m);
}

}  // namespace

Ending InitProgram(Machine& m) {
  // The callbacks hold this object by reference; it must live until RunMainLoop returns.
  Classroom classroom;
  return RunMainLoop(m, {.start = [&] { classroom.settings = LoadSettings(m.files); },
                         .turn = [&] { return RunMainMenu(m, classroom); },
                         .on_failure = [&] { HandleRunError(m); },
                         .notices = kNotices});
}

}  // namespace preau::operations
