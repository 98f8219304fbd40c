/*
 * Runs the castle's menu, with its rules, its game and its information for teachers. The
 * explanations are tables of items that ShowPage goes through in order: clearing, moving the
 * cursor, changing ink, printing text and waiting at a prompt. CastleMenu shows the menu again
 * after each page or finished climb. It ends with Done for the return item and with Left for
 * Escape, so its caller can tell the two apart.
 */
#include "mentalgames/castle/castle.h"

#include "mentalgames/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::mentalgames {
namespace {

// The order must match the item list in ChooseInCastle, since a choice is compared with these
// values by position.
enum CastleItem { kRules, kGame, kInformation, kBack };

constexpr Ink kText{kWhite, kBlue};
// Given to Cleared, an ink also colours the text that follows, until the table names another one.
// The headings rely on this, then switch to kText for the body.
constexpr Ink kHeading{kYellow, kBlue};
constexpr Ink kTitle{kLightRed, kBlue};
// Used to print again, blinking, words that are already on the page. In the example, the result 1
// 2 stands in row 13 from column 39, and operation B in row 6 from column 5. Those steps do not
// clear the screen, so the list stays visible around them. A line added to or removed from the
// list means changing these cells too.
constexpr Ink kPointedAt = Blinking(kYellow, kBlue);
// Each use in a table is a stop where the page waits for the reader. A page without one at its end
// would be wiped at once by the next Cleared.
constexpr KeyPrompt kKeyLine{{25, 2}, {kBlue, kGrey}};

// clang-format off
constexpr auto kRulePages = std::to_array<PageItem>({
    Cleared{kTitle}, " REGLE  DU  JEU", kText,
    "",
    " - Le château du professeur NOPI renferme le SHOSHONOR, le plus beau diamant"_cp,
    "   du monde. Tu pourras t'en emparer à condition de pouvoir l'atteindre."_cp,
    "",
    " - Il te faudra vaincre de nombreux obstacles. Mais si tu comptes juste",
    "   et vite, tu y arriveras.",
    "",
    " - Je vais te montrer un exemple des calculs que tu devras faire...",
    kKeyLine,

    Cleared{kText}, Cell{2, 1},
    " Voici une liste d'opérations et leurs résultats, mais ces résultats"_cp,
    " sont tout mélangés."_cp,
    "",
    "A>  ( 6 + 4 )                           3",
    "B>  ( 2 + 5 + 5 )                     3 0",
    "C>  ( 7 - 4 )                         1 5",
    "D>  ( 3 x 8 )                         3 6",
    "E>  ( 8 + 7 )                           7",
    "F>  ( 4 + 9 + 5 )                     1 0",
    "G>  ( 9 - 2 )                         1 4",
    "H>  ( 5 x 6 )                         1 8",
    "I>  ( 3 + 1 + 4 + 6 )                 1 2",
    "J>  ( 9 x 4 )                         2 4",
    Cell{20, 1}, " Par exemple, le nombre 12 ",
    Cell{13, 39}, kPointedAt, "1 2",
    kKeyLine,

    Cell{20, 30}, kText, "correspond à l'opération ( 2 + 5 + 5 )."_cp,
    Cell{6, 5}, kPointedAt, "( 2 + 5 + 5 )",
    kKeyLine,

    Cell{22, 1}, kText, " Pour jouer le nombre 12, tu devras donc appuyer sur la touche B.",
    Cell{6, 1}, kPointedAt, "B>",
    kKeyLine,
});

// Each page starts with Cleared and ends with the key prompt, so a page can be added or moved as
// one group. On the first page, Block makes the lines start in column 5. They fill rows 7 to 11,
// and the cell in row 12 then brings the text back to column 1 for the rest of the last sentence.
constexpr auto kInformationPages = std::to_array<PageItem>({
    Cleared{kTitle}, "NOPI INFO",
    Cell{3, 1}, kHeading, " Buts pédagogiques:"_cp, " ------------------",
    Block{7, 5}, kText,
    "- calcul mental,",
    "",
    "- calcul rapide,",
    "",
    "- augmentation progressive de la difficulté pour les joueurs qui"_cp,
    Cell{12, 1}, "      réussissent. ( 4 niveaux  sont gérés par le logiciel.)"_cp,
    kKeyLine,

    Cleared{kHeading}, "Présentation:"_cp, "-------------", Cell{5, 1}, kText,
    " Le jeu se présente sous la forme d'un jeu d'aventures à 6 tableaux :"_cp,
    "        - escalade de la muraille du château,"_cp,
    "        - descente d'un escalier,",
    "        - traversée d'un labyrinthe,"_cp,
    "        - ouverture du coffre-fort,",
    "        - recherche d'un diamant,",
    "        - sortie du château."_cp,
    kKeyLine,

    Cleared{kHeading}, "Pénalités:"_cp, "----------", Cell{5, 1}, kText,
    "  Chaque erreur ou retard pénalise le joueur:"_cp,
    "      - en lui enlevant des points,",
    "",
    "      - en l'exposant à des ennuis:"_cp,
    "                - pierres qui tombent,",
    "                - trappes qui s'ouvrent sous ses pas,",
    "                - explosion du coffre piégé,"_cp,
    "                - dégringolade dans l'escalier,"_cp,
    "                - chute dans une oubliette.",
    kKeyLine,

    Cleared{kHeading}, "Gestion des points:", "-------------------", Cell{5, 1}, kText,
    " 1- Tant qu'il a des points, le joueur peut renouveler une tentative ",
    "    infructueuse. Sinon, il est précipité dans une oubliette et doit tout"_cp,
    "    recommencer depuis le début."_cp,
    "",
    " 2- S'il a trouvé  le diamant  et s'il est sorti du château, il passe "_cp,
    "    automatiquement au niveau supérieur. "_cp,
    "",
    " 3 - S'il lui reste des points à la fin de la partie, ceux-ci lui sont"_cp,
    "    redonnés au début de la suivante."_cp,
    kKeyLine,

    Cleared{kHeading}, "Modification de niveau de difficulté:"_cp, "-------------------------------------",
    Cell{5, 1}, kText,
    "    L'enseignant peut modifier d'autorité le niveau de difficulté"_cp,
    "    de ses élèves."_cp,
    "",
    "    La partie du logiciel  qui le permet est interdite  aux élèves,"_cp,
    "    car protégée par un code d'accès fourni dans la lettre jointe"_cp,
    "    à la disquette."_cp,
    kKeyLine,

    Cleared{kHeading}, "Sortie du logiciel:", Cell{6, 1}, kText,
    " La touche ESC vous permet à tout moment de sortir du logiciel."_cp,
    kKeyLine,
});
// clang-format on

Choice ChooseInCastle(Machine& m) {
  // The climb leaves the screen in 40 columns, so the mode is set each time the menu is drawn.
  m.screen.SetMode(Mode::Text80);
  ShowPage(m, {Cleared{kText}, Framed{{Cols{17, 63}, Rows{1, 5}}, kHeading}, Cell{3, 22},
               " LE  CHATEAU  DU  PROFESSEUR  NOPI "});
  const Items items = {"        Règle du jeu       "_cp, "       Exemple de jeu      ",
                       "        Informations       ", "  Retour au menu précédent "_cp};
  // The first drawing has no letters before the items.
  return MenuSelect(m, kMenuTitle, {.items = items, .origin = kMenuOrigin, .ink = kText, .tags = false});
}

}  // namespace

Outcome CastleMenu(Machine& m) {
  while (true) {
    // Escape yields kNoItem, which matches no case and reaches the default.
    switch (ChooseInCastle(m).ItemOr(kNoItem)) {
      case kRules: ShowPage(m, kRulePages); break;
      case kGame:
        // A climb that was won or lost gives Done and comes back to this menu. Escape during the
        // climb is passed on and leaves the castle as well.
        if (PlayWallClimb(m) == Outcome::Left) return Outcome::Left;
        break;
      case kInformation: ShowPage(m, kInformationPages); break;
      case kBack: return Outcome::Done;
      default: return Outcome::Left;
    }
  }
}

}  // namespace preau::mentalgames
