/*
 * Runs the program from loading to quitting. InitProgram gives RunMainLoop the callbacks that load
 * the classroom, run one turn of the main menu and announce a failure. One Classroom is shared by
 * them all, so settings, lists and the diskette choice last from one turn to the next. Each turn
 * redraws the title screen, then hands control to the pupil's, teacher's or information screens.
 */
#include "spelling/program.h"

#include "spelling/exercise_menu.h"
#include "spelling/information.h"
#include "spelling/pupil.h"
#include "spelling/teacher.h"
#include "spelling/widgets.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"
#include "toolkit/widgets/big_words.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {
namespace {

// The order must match the items of RunMainMenu, whose index is switched on.
enum MainItem { kWork, kDiskette, kInformation, kResults, kCreation, kLauncher, kQuit };

// A sound list must not pass for an empty one because another file is damaged.
void LoadClassroom(Machine& m, Classroom& classroom) {
  // Each loader assigns only after its read has returned, so a read that throws leaves that field
  // as it was.
  LoadEach(m,
           {[&] { classroom.settings = LoadSettings(m.files); }, [&] { classroom.pupils = LoadPupilList(m.files); },
            [&] { classroom.exercises = LoadExerciseList(m.files); }});
}

void ShowTitleScreen(Machine& m, const Classroom& classroom) {
  constexpr Area kBanner{Cols{15, 65}, Rows{1, 9}};
  // The seven menu items take rows 11 to 17, just inside this frame. An eighth would need a taller
  // box.
  constexpr Area kMenu{Cols{15, 65}, Rows{10, 18}};
  m.screen.SetMode(Mode::Text80);
  ShowPage(m, {Cleared{{kLightRed}}, " MEZKA"});
  ShowLabel(m, classroom.settings.label, {kLightGreen});
  ShowPage(m, {Blanked{kBanner, kYellowInk}, Framed{kBanner, kYellowInk, Frame::Double}, Cell{1, 27}, kSubtitle});
  DrawBlockLetters(m, {3, 21}, kYellowInk, "MEZKA");
  ClearRect(m, kMenu, kCyan);
  DrawDoubleBox(m, kMenu, {kYellow, kCyan});
  if (classroom.uses_diskette)
    m.screen.Print({20, 20}, {kLightGreen}, "Tes résultats sont gardés sur TA DISQUETTE."_cp);
}

void SwitchDiskette(Machine& m, Classroom& classroom) {
  // A diskette is looked for only when turning the storage on. If none is found the choice stays
  // off; turning it off needs no diskette.
  if (!classroom.uses_diskette && !FindDiskette(m, kNotices.pupil)) return;
  classroom.uses_diskette = !classroom.uses_diskette;
}

// An empty result means that no ending was chosen; the screens opened from here come back that
// way.
std::optional<Ending> RunMainMenu(Machine& m, Classroom& classroom) {
  ShowTitleScreen(m, classroom);
  const Items items = {" TRAVAIL des élèves ... "_cp,
                       " Stocker les résultats sur TA DISQUETTE "_cp,
                       " INFORMATIONS et mode d'emploi ...",
                       " VOIR les résultats..."_cp,
                       " CREATION d'exercices...(pour le maître)"_cp,
                       " Retour à DEPART "_cp,
                       " QUITTER"};
  // Escape is read as QUITTER, so it still goes through the confirmation below.
  switch (MenuSelect(m, {items, {10, 17}, {kBlack, kCyan}}).ItemOr(kQuit)) {
    case kWork: RunPupilSession(m, classroom); break;
    case kDiskette: SwitchDiskette(m, classroom); break;
    case kInformation: ShowInformation(m); break;
    case kResults: TeacherMenu(m, classroom); break;
    case kCreation:
      m.screen.Clear(kRedInk);
      // A refused code skips the exercise menu and falls back to the main one.
      if (CheckAccessCode(m, classroom.settings)) ExerciseMenu(m, classroom);
      break;
    case kLauncher: return ReturnToLauncher(m);
    default: return ConfirmQuit(m, {{25, 30}, kYellowInk, "QUITTER ?  Confirmez  O/N"});
  }
  return std::nullopt;
}

// Wipes whatever screen the failure interrupted, then shows one message whatever the cause, since
// the failure itself is not passed in.
void HandleRunError(Machine& m) {
  m.screen.Clear({kWhite});
  m.speaker.Beep();
  ShowPage(m, {" Exercice absent.", kKeyLine});
}

}  // namespace

Ending InitProgram(Machine& m) {
  // Declared outside the callbacks, which hold it by reference: it must live until RunMainLoop
  // returns.
  Classroom classroom;
  return RunMainLoop(m, {.start = [&] { LoadClassroom(m, classroom); },
                         .turn = [&] { return RunMainMenu(m, classroom); },
                         .on_failure = [&] { HandleRunError(m); },
                         .notices = kNotices});
}

}  // namespace preau::spelling
