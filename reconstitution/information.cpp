#include "reconstitution/information.h"

#include "reconstitution/titles.h"
#include "reconstitution/widgets.h"

namespace preau::reconstitution {
namespace {

// clang-format off
constexpr auto kPages = std::to_array<PageItem>({
    Cleared{kHeadingInk},
    Cell{2, 23}, "P L O V  -  I N F O R M A T I O N S",
    Cell{5, 3}, "B U T S :",
    kInk, Block{10, 10},
    "> Comprendre une situation,",
    "",
    "> Anticiper une suite selon des critères:"_cp,
    Block{14, 15},
    "- de sens et de logique,",
    "- d'orthographe, de grammaire ou de conjugaison.",
    DoubleFrame(Cols{20, 60}, Rows{1, 3}), DoubleFrame(Cols{1, 15}, Rows{4, 6}), DoubleFrame(Cols{8, 72}, Rows{8, 17}),
    PressAnyKey(),

    Cleared{kHeadingInk},
    Cell{2, 3}, "M O Y E N S :",
    kInk, Block{6, 10},
    "> Ecriture d'une histoire, élément par élément,"_cp,
    "",
    "> L'élément est choisi dans un Q.C.M.,"_cp,
    "",
    "> Si l'élément est juste, il s'affiche,"_cp,
    "",
    "> S'il est faux, une aide ou une explication est apportée."_cp,
    "",
    "> Si le nombre d'erreurs faites dépasse le seuil fixé par"_cp,
    Block{15, 12},
    "l'enseignant, tout le texte s'affiche. Quand l'élève l'a lu"_cp,
    "tout à loisir, le texte s'efface, et l'élève effectue alors"_cp,
    "une véritable reconstitution."_cp,
    DoubleFrame(Cols{1, 17}, Rows{1, 3}), DoubleFrame(Cols{8, 72}, Rows{4, 19}),
    PressAnyKey(),

    Cleared{kHeadingInk},
    Cell{2, 3}, "SORTIES DU LOGICIEL:",
    kInk, Block{6, 5},
    "- Le premier menu vous permet de revenir au DOS ou à DEPART, d'où vous"_cp,
    "  pourrez atteindre un autre logiciel.",
    "",
    "- La touche ESC vous ramène à une étape précédente du programme."_cp,
    DoubleFrame(Cols{1, 25}, Rows{1, 3}), DoubleFrame(Cols{3, 77}, Rows{4, 11}),
    PressAnyKey(),
});
// clang-format on

}  // namespace

void ShowInformation(Machine& m, const std::vector<Title>& titles) {
  ShowPage(m, kPages);
  ShowPage(m, {Cleared{kHeadingInk}, Cell{1, 3}, "LISTE  DES  TEXTES  PROPOSES:"});
  ListTitles(m, titles);
  ShowPage(m, {Cell{24, 15}, Ink{kLightCyan, kBlue},
               "Les titres suivis d'une étoile ont plusieurs fins possibles."_cp, PressAnyKey(15)});
}

}  // namespace preau::reconstitution
