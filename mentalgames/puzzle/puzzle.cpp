/*
 * Runs the puzzle's menu and its information pages, and enters the game through PlayDigitPuzzle.
 * PuzzleMenu loops over ChooseInPuzzle, which sets the screen mode and redraws the page on each
 * pass, so the game and the pages need not restore the screen before they return. ShowInformation
 * has a loop of its own, in which the number of the chosen topic picks a page from kTopics and
 * then moves on to preselect the next. In both menus Escape has the same effect as the last entry.
 */
#include "mentalgames/puzzle/puzzle.h"

#include "mentalgames/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::mentalgames {
namespace {

// Follows the order of the entries in ChooseInPuzzle, because PuzzleMenu compares the number of
// the chosen item with these values.
enum PuzzleItem { kGame, kInformation, kBack };

constexpr Ink kText{kWhite, kBlue};
constexpr Ink kHeading{kYellow, kBlue};

// clang-format off
constexpr auto kAims = std::to_array<PageItem>({
    " LES BUTS : ", kText, "",
    "   -  Evidemment, faire compter de tête des opérations en les reconstituant."_cp,
    "",
    "   -  Bien sûr, au début, les enfants choisiront les chiffres au hasard,"_cp,
    "      et découvriront finalement la solution, sans avoir fait le moindre"_cp,
    "      calcul.",
    "",
    "   -  Mais l'enregistrement des résultats sous forme de records à battre"_cp,
    "      doit créer entre eux une certaine émulation. C'est alors que leur"_cp,
    "      apparaîtra la nécessité de ne pas compter que sur le hasard."_cp,
    "",
    "   -  Ensuite, on peut espérer qu'ils mettront au point des stratégies de "_cp,
    "      recherche propres à chaque opération."_cp,
});

constexpr auto kRecords = std::to_array<PageItem>({
    " LES RECORDS : ", kText, "",
    "   -  Comme il y a 4 sortes d'opérations et 7 niveaux de difficulté par"_cp,
    "      opération, il y a 28 records possibles."_cp,
    "",
    "   -  On peut faire afficher ces records:",
    "                > soit au démarrage du logiciel,"_cp,
    "                > soit après le travail d'un élève."_cp,
});

constexpr auto kAids = std::to_array<PageItem>({
    " LES AIDES : ", kText, "",
    "   -  Au début, le chiffre le plus fréquent de l'opération est affiché"_cp,
    "      dans le calcul.",
    "",
    "   -  Tous les chiffres qui ont été essayés sont affichés à droite de "_cp,
    "      l'opération pour éviter au joueur de jouer 2 fois le même chiffre."_cp,
});

constexpr auto kCode = std::to_array<PageItem>({
    " LE CODE : ", kText, "",
    "   -  Le code secret permet d'accéder à la partie qui remet à zéro tous"_cp,
    "      les records.",
    "",
    "   -  Vous trouverez ce code :",
    "           > dans la documentation jointe à la disquette."_cp,
    "           > en procédant comme suit:"_cp,
    "                - quittez le logiciel : touche ESC,",
    "                - vous vous trouverez sous DOS,",
    "                - tapez A:",
    "                - écrivez TYPE systeme.gvx et ENTER,"_cp,
    "                - vous trouverez le code parmi les données affichées."_cp,
});

constexpr auto kWaysOut = std::to_array<PageItem>({
    " LES SORTIES DU LOGICIEL :", kText, "",
    "   -  Arrêt d'un calcul en cours  : touche ESC."_cp,
    "   -  Retour en arrière : touche 0, quand c'est précisé à l'écran."_cp,
});
// clang-format on

constexpr std::array<std::span<const PageItem>, 5> kTopics = {kAims, kRecords, kAids, kCode, kWaysOut};

// The first five entries stand in the order of kTopics and the sixth is the way back, so a new
// topic needs its page and its entry at the same place.
void ShowInformation(Machine& m) {
  const Items items = {"    Buts  du jeu    ", "       Records      ", "        Aides       ",
                       "    Code  secret    ", " Sortie du logiciel ", "   Retour au menu   "};
  const TextMenu menu{.items = items, .origin = {5, 28}, .ink = {kBlack, kRed}};
  // The increment runs once a page has been read: topic 0 becomes 1, and after the last page 4
  // becomes 5, which preselects the way back.
  for (int topic = 0;; ++topic) {
    ShowPage(m, {Cleared{kHeading}, " GARVIX"});
    // Escape yields 5, the number of topics, which is also the index of the last entry. One test
    // thus covers both ways out and keeps the index into kTopics in range.
    topic = MenuSelect(m, "INFORMATIONS", menu, topic).ItemOr(Count(kTopics));
    if (topic == Count(kTopics)) return;
    m.screen.Clear(kHeading);
    ShowPage(m, kTopics[topic]);
    AwaitPrompt(m, {{25, 2}, kHeading, kShortPrompt});
  }
}

Choice ChooseInPuzzle(Machine& m) {
  m.screen.SetMode(Mode::Text80);
  ShowPage(m, {Cleared{{kWhite, kCyan}}, Framed{{Cols{12, 68}, Rows{1, 5}}, {kYellow, kCyan}}, Cell{3, 19},
               " RECONSTITUTION  D'OPERATIONS  -  GARVIX "});
  const Items items = {"       Exemple de jeu      ", "        Informations       ",
                       "  Retour au menu précédent "_cp};
  return MenuSelect(m, kMenuTitle, {.items = items, .origin = kMenuOrigin, .ink = kText, .tags = false});
}

}  // namespace

void PuzzleMenu(Machine& m) {
  while (true) {
    // Escape is turned into kBack, which has no case of its own and leaves through the default.
    switch (ChooseInPuzzle(m).ItemOr(kBack)) {
      case kGame: PlayDigitPuzzle(m); break;
      case kInformation: ShowInformation(m); break;
      default: return;
    }
  }
}

}  // namespace preau::mentalgames
