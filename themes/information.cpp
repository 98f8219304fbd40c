/*
 * Shows four pages of fixed text, written as one flat table of drawing items that ShowPage takes
 * in a single call. A page runs from a Cleared item to a PressAnyKey. Within it the order matters:
 * an ink holds for the texts after it, and a Blanked panel must precede the lines printed on it,
 * or it would wipe them. Cells give the row, then the column. Strings with accents carry the _cp
 * suffix; the others are plain ASCII.
 */
#include "themes/information.h"

#include "themes/widgets.h"

namespace preau::themes {
namespace {

// clang-format off
constexpr auto kPages = std::to_array<PageItem>({
    Cleared{kRedInk}, "INFORMATIONS", Cell{3, 5}, kPlainInk, " BUTS  RECHERCHES ",
    Blanked{{Cols{5, 65}, Rows{7, 16}}, kPanelInk},
    Cell{8, 10}, "- apprendre des mots : - leur sens,",
    Cell{9, 33}, "- leur orthographe,",
    Cell{10, 33}, "- leur contexte.",
    Cell{12, 10}, "- accepter l'idée qu'on ne sait pas, et qu'on a besoin"_cp,
    Cell{13, 12}, "d'une documentation,",
    Cell{15, 10}, "- lire une documentation.",
    PressAnyKey(kBlue),

    Cleared{kRedInk}, "INFORMATIONS", Cell{3, 5}, kPlainInk, " MOYENS UTILISES ",
    Blanked{{Cols{5, 80}, Rows{7, 21}}, kPanelInk},
    Cell{8, 10}, "7 exercices successifs sont proposés pour chaque thème."_cp,
    Cell{10, 12}, "1- Deviner le sens d'un mot d'après le contexte, et utiliser"_cp,
    Cell{11, 15}, "la documentation à la demande."_cp,
    Cell{13, 12}, "2- Replacer les mots dans des phrases:",
    Cell{14, 15}, "> si le choix est mauvais, le mot choisi est expliqué,"_cp,
    Cell{15, 15}, "> au bout de 3 erreurs successives, une explication est fournie.",
    Cell{17, 12}, "3- Retrouver l'orthographe du mot, lettre par lettre.",
    Cell{18, 15}, "(Il est impossible d'écrire une graphie fausse.)"_cp,
    Cell{19, 15}, "> Si l'élève ne sait pas, il demande 1 lettre."_cp,
    Cell{20, 15}, "> Au bout de 3 erreurs, une explication est donnée."_cp,
    PressAnyKey(kBlue),

    Cleared{kPlainInk},
    Blanked{{Cols{5, 70}, Rows{4, 15}}, kPanelInk},
    Cell{5, 12}, "4- Associer des mots par idée."_cp,
    Cell{6, 14}, " Si l'élève ne sait pas, il demande une explication."_cp,
    Cell{8, 12}, "5- Reconstitution de phrases.",
    Cell{9, 14}, " Au bout de 3 erreurs, une explication est fournie.",
    Cell{11, 12}, "6- Travail sur les synonymes, les contraires, les mots",
    Cell{12, 14}, " de la même famille et les homophones."_cp,
    Cell{14, 12}, "7- Deux petits jeux de lettres utilisant les mots étudiés."_cp,
    PressAnyKey(kBlue),

    Cleared{kRedInk}, "INFORMATIONS:", Cell{3, 2}, kPlainInk, "Sorties du logiciel:",
    Blanked{{Cols{2, 79}, Rows{5, 10}}, kPanelInk},
    Cell{6, 5}, " - Le premier menu vous permet de revenir à DEPART, d'où vous pourrez"_cp,
    Cell{7, 8}, "atteindre un autre logiciel ou arrêter complètement."_cp,
    Cell{9, 5}, "- La touche ESC vous ramène à une étape précédente du programme."_cp,
    PressAnyKey(kBlue),
});
// clang-format on

}  // namespace

// Texts are fitted to their panels by hand: the longest line of exercise 2 starts at column 15 and
// has 64 characters, so it ends at column 78, inside Cols{5, 80}. The table's size is deduced, so
// lines can be added without changing a count.
void ShowInformation(Machine& m) { ShowPage(m, kPages); }

}  // namespace preau::themes
