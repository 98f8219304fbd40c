/*
 * Runs the menu of the dungeon. DungeonMenu loops over ChooseInDungeon and starts either the rules
 * page or PlayCountingMaze, until the pupil goes back. The menu is in text mode and the other two
 * screens in graphics, so each sets its own mode on entry.
 */
#include "mentalgames/dungeon/dungeon.h"

#include "mentalgames/dungeon/scenery.h"
#include "mentalgames/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::mentalgames {
namespace {

// In the order of the items in ChooseInDungeon, since the position of the chosen line selects the
// case.
enum DungeonItem { kRules, kGame, kBack };

/// With this many stairs a storey, the tower reaches the bottom of the screen.
constexpr int kFullHeightStairs = 19;

// clang-format off
constexpr auto kRulePage = std::to_array<PageItem>({
    Cell{5, 1},
    "    Tu es tout au fond des oubliettes, et tu dois",
    "  regagner la sortie en remontant 4 étages."_cp,
    "",
    "    Pour cela, tu devras faire des calculs, justes",
    "  bien sûr."_cp,
    "",
    "    Attention, en cas d'erreur, tu risques de sérieux"_cp,
    "  ennuis...!",
    "",
    "    Pour que tu puisses devenir un excellent calculateur,",
    "  ce jeu te propose 10 niveaux de difficulté. "_cp,
    "",
    "                              BONNE  CHANCE !",
    Cell{25, 2}, kShortPrompt,
});
// clang-format on

void ShowDungeonRules(Machine& m) {
  EnterDungeon(m);
  // Nineteen stairs of 2 pixels over four storeys take 152 pixels: from the ground at 47 down to
  // 199, the last row of the screen.
  DrawTower(m, kFullHeightStairs);
  DrawClimber(m, FootOfTower(kFullHeightStairs));
  ShowPage(m, kRulePage);
  m.draw.Box({{0, 24}, {460, 144}}, kLightRed);
  m.keyboard.Wait();
}

Choice ChooseInDungeon(Machine& m) {
  constexpr Ink kText{kWhite, kBrown};
  m.screen.SetMode(Mode::Text80);
  ShowPage(m,
           {Cleared{kText}, Cell{15, 2}, Blinking(kBlack, kBrown), "ATTENTION", Ink{kBlack, kBrown},
            " Ce jeu ne fonctionne qu'avec un écran VGA."_cp, Framed{{Cols{12, 68}, Rows{1, 5}}, {kYellow, kBrown}},
            Cell{3, 20}, " LES  OUBLIETTES  DU  PROFESSEUR  NOPI "});
  const Items items = {"      Règle  du  jeu       "_cp, "     Exemple  de  jeu      ",
                       "  Retour au menu précédent "_cp};
  // Reversed, brown hardly shows on the grey of the selection: red does.
  return MenuSelect(m, kMenuTitle,
                    {.items = items, .origin = kMenuOrigin, .ink = kText, .selection = Ink{kRed, kWhite}}, kRules);
}

}  // namespace

void DungeonMenu(Machine& m) {
  while (true) {
    // A choice that gives no item counts as kBack and leaves the menu.
    switch (ChooseInDungeon(m).ItemOr(kBack)) {
      case kRules: ShowDungeonRules(m); break;
      case kGame: PlayCountingMaze(m); break;
      default: return;
    }
  }
}

}  // namespace preau::mentalgames
