/*
 * Ties the three games together. InitProgram hands the main loop a title screen to start with and
 * RunMainMenu as its turn. Each turn shows the menu and runs the chosen game, or gives the ending
 * that the launcher or quit item produces.
 */
#include "mentalgames/program.h"

#include "mentalgames/castle/castle.h"
#include "mentalgames/dungeon/dungeon.h"
#include "mentalgames/puzzle/puzzle.h"
#include "mentalgames/widgets.h"
#include "toolkit/school/main_loop.h"

namespace preau::mentalgames {
namespace {

// In the order of the items in RunMainMenu, whose position selects the case.
enum MainItem { kCastle, kPuzzle, kDungeon, kLauncher, kQuit };

void ShowTitleScreen(Machine& m) {
  m.screen.SetMode(Mode::Text80);
  m.screen.Print({3, 24}, {kWhite}, "3  LOGICIELS  DE  VOLTIAL");
  BOX1(m, {Cols{20, 60}, Rows{1, 5}}, {kRed});
  PressAnyKey(m, {25, 1}, {kLightRed});
}

// Gives no ending after a game, so that the menu can come back. A menu left without a choice is
// treated as QUITTER, which asks for confirmation.
std::optional<Ending> RunMainMenu(Machine& m) {
  m.screen.SetMode(Mode::Text80);
  const Items items = {
      "    Le château du Pr Nopi    "_cp, " Reconstitution d'opérations "_cp, "  Les oubliettes du Pr Nopi  ",
      "       Retour à DEPART       "_cp, "          QUITTER            ",
  };
  const TextMenu menu{.items = items, .origin = kMenuOrigin, .ink = {kWhite}, .tags = false};
  switch (MenuSelect(m, kMenuTitle, menu).ItemOr(kQuit)) {
    case kCastle:
      // Only this outcome brings the title back; otherwise the next turn goes straight to the
      // menu.
      if (CastleMenu(m) == Outcome::Left) ShowTitleScreen(m);
      break;
    case kPuzzle: PuzzleMenu(m); break;
    case kDungeon: DungeonMenu(m); break;
    case kLauncher: m.screen.SetInk(menu.ink); return ReturnToLauncher(m, " Retour à DEPART"_cp);
    default: return ConfirmQuit(m, {{25, 1}, {kYellow, kBlue}, " QUITTER ?  Confirmez  O/N       "});
  }
  return std::nullopt;
}

}  // namespace

Ending InitProgram(Machine& m) {
  // The program's own press-a-key line, which says vous to everyone.
  const NoticeLook look{.prompt = {{25, 2}, {kWhite}}};
  return RunMainLoop(m, {.start = [&] { ShowTitleScreen(m); },
                         .turn = [&] { return RunMainMenu(m); },
                         .notices = {.pupil = look, .teacher = look}});
}

}  // namespace preau::mentalgames
