/*
 * Shows the title and two pages of fixed text. A page is a table of items for ShowPage, in which
 * colours and places stand between the lines of text and apply to those that follow. TITRE does
 * not wait for a key, while BUTPEDA and MODEMPLO hold their page with CONTINUE.
 */
#include "wordquiz/information.h"

#include "toolkit/widgets/big_words.h"
#include "toolkit/widgets/page.h"
#include "wordquiz/widgets.h"

namespace preau::wordquiz {
namespace {

// clang-format off
constexpr auto kAims = std::to_array<PageItem>({
    Cleared{{kLightRed}}, "BUT  PEDAGOGIQUE :",
    Ink{kWhite}, "",
    "  > L'unique but pédagogique est de FAIRE LIRE les élèves."_cp,
    "         - lire une question,",
    "         - lire la règle d'un jeu,"_cp,
    "         - lire les informations contenues dans un lexique,",
    "         - lire un schéma ou une carte."_cp,
    "",
    "  > Accessoirement, l'élève devra OBSERVER, S'ORGANISER, ANALYSER, DEDUIRE."_cp,
    "",
    "  > Enfin, si, en plus, il retient quelques notions de vocabulaire, de",
    "    géographie ou d'histoire, ce ne sera qu'un petit bonus!"_cp,
    "",
    Ink{kYellow}, "", "  REMARQUES :", "",
});

// The end of the table goes back to row 12, column 8, to print LEXIQUE in red over the white one.
// If a line is added or removed above that word, the place must move with it.
constexpr auto kInstructions = std::to_array<PageItem>({
    Cleared{{kWhite}}, Cell{5, 1},
    "       Je te propose d'étudier différents thèmes comme, par exemple :"_cp,
    "    les AVIONS, les CHIENS, les POISSONS, etc.",
    "",
    "       Tu le feras en passant une vingtaine d'épreuves qui te rapporteront"_cp,
    "    des points. A toi de battre le record de chaque thème."_cp,
    "",
    "       Tu n'oublieras pas de consulter le mini-dictionnaire que j'appelle",
    "    le LEXIQUE. Il contient beaucoup d'informations qui te seront utiles.",
    "",
    "       Bonne chance !",
    Cell{12, 8}, Ink{kLightRed}, "LEXIQUE",
});
// clang-format on

}  // namespace

void TITRE(Machine& m) {
  constexpr Cell kTitle{9, 13};
  DrawBlockLetters(m, kTitle, {kLightRed}, "KORV");
  DELAI(m, 0.5s);
  // Starts right after the four letters of KORV, so the 4 must follow the length of that part.
  DrawBlockLetters(m, kTitle.Right(4 * kBlockLetterPitch), {kGrey}, "ELI");
  m.draw.Box({{48, 24}, {591, 312}}, kLightCyan);
}

void BUTPEDA(Machine& m, int pupil_count) {
  ShowPage(m, kAims);
  // With no Cleared and no Cell, these lines go on below the remarks heading that ends kAims. They
  // are not in that table because the number of pupils is known only at run time.
  ShowPage(m, {"  > Le jeu est prévu pour"_cp + Number(pupil_count) + "élèves."_cp,
               "  > Le joueur peut s'arrêter au milieu d'un thème et le reprendre plus"_cp,
               "    tard là où il l'a laissé SANS pénalité."_cp});
  CONTINUE(m);
}

void MODEMPLO(Machine& m) {
  ShowPage(m, kInstructions);
  m.draw.Box({{0, 48}, {639, 240}}, kLightGreen);
  CONTINUE(m);
  m.screen.Clear({kWhite});
}

}  // namespace preau::wordquiz
