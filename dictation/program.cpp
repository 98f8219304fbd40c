/*
 * Sets up the screen and runs the main menu, from which pupils log in and the teacher reaches the
 * results. One register, loaded by the start step, is shared by reference with all the turns of
 * the menu, so a pupil who registers in one turn is known in the next. A turn that returns nothing
 * has not ended the program; an Ending comes only from the launcher item or from quitting.
 */
#include "dictation/program.h"

#include "dictation/card.h"
#include "dictation/information.h"
#include "dictation/pupil.h"
#include "dictation/teacher.h"
#include "dictation/widgets.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"
#include "toolkit/widgets/page.h"

namespace preau::dictation {
namespace {

// In the order of the items in RunMainMenu, whose position is compared with these values: a new
// item has to be inserted in both places.
enum MainItem { kWork, kDiskette, kInformation, kResults, kLauncher, kQuit };

// The blanked area fills columns 2 to 79 and rows 3 to 11, just inside the double frame on rows 2
// to 12.
constexpr auto kBanner = std::to_array<PageItem>({
    Blanked{{Cols{2, 79}, Rows{3, 11}}, {kYellow, kBlue}},
    Cell{4, 1},
    "     ██    ██  ██████  ██████     ███    █████     █████   ██       ███████    "_cp,
    "     ███  ███    ██    ██   ██   ██ ██   ██  ██   ██   ██  ██       ██         "_cp,
    "     ████████    ██    ██   ██  ██   ██  ██   ██  ██   ██  ██       ██         "_cp,
    "     ██ ██ ██    ██    ██████   ██   ██  ██   ██  ██   ██  ██       █████      "_cp,
    "     ██    ██    ██    ██ ██    ███████  ██   ██  ██   ██  ██       ██         "_cp,
    "     ██    ██    ██    ██  ██   ██   ██  ██  ██   ██   ██  ██       ██         "_cp,
    "     ██    ██  ██████  ██   ██  ██   ██  █████     █████   ███████  ███████    "_cp,
    Framed{FullRows(2, 12), {kLightGreen, kBlue}, Frame::Double},
});

void StoreResults(Machine& m, const RegisterFile& school) {
  // Called with a name, the function gives nothing for a pupil who is not in the register.
  // Otherwise the card is read from the files at that moment, so it holds the last saved results.
  StoreOnDiskette(m, kNotices.pupil, [&](const std::string& name) -> std::optional<DisketteFile> {
    const Pupil* const pupil = school.Find(name);
    if (pupil == nullptr) return std::nullopt;
    return DisketteFile{CardFile(pupil->file_base), CardItems(LoadPupilCard(m.files, *pupil))};
  });
}

std::optional<Ending> RunMainMenu(Machine& m, RegisterFile& school) {
  ShowPage(m, {Cleared{{kLightRed}}, "MIRADOLE"});
  ShowLabel(m, school.label, {kLightGreen});
  ShowPage(m, kBanner);
  const Items items = {
      "            TRAVAIL des élèves...            "_cp, " Enregistrer les résultats sur TA DISQUETTE  "_cp,
      "               INFORMATIONS...               ",    "           VOIR les résultats ...            "_cp,
      "               Retour à DEPART               "_cp, "                   QUITTER                   ",
  };
  // Escape counts as QUITTER and so still goes through the confirmation.
  switch (MenuSelect(m, {items, {15, 20}, {kBlack, kCyan}, kYellow, Frame::Double}).ItemOr(kQuit)) {
    case kWork: LoginPupil(m, school); break;
    case kDiskette: StoreResults(m, school); break;
    case kInformation: ShowInformation(m); break;
    case kResults:
      // The teacher's menu opens only after the access code has been accepted; otherwise the turn
      // simply ends.
      if (CheckAccessCode(m, school.access_codes)) TeacherMenu(m, school);
      break;
    case kLauncher: m.screen.SetInk({kGrey}); return ReturnToLauncher(m);
    default: return ConfirmQuit(m, {{25, 1}, {kYellow}, " QUITTER ? Confirmez  O/N       "});
  }
  return std::nullopt;
}

}  // namespace

Ending InitProgram(Machine& m) {
  m.screen.SetMode(Mode::Text80);
  m.screen.Print({kLightRed}, "MIRADOLE...");
  RegisterFile school;
  // The lambdas hold references to `m` and `school`, which live in this function until the loop
  // returns.
  return RunMainLoop(m, {.start = [&] { school = LoadRegister(m.files); },
                         .turn = [&] { return RunMainMenu(m, school); },
                         .notices = kNotices});
}

}  // namespace preau::dictation
