/*
 * Shows the teacher's information pages and the pupil's rules, all kept as tables of page items.
 * ShowInformation loops between the menu of ChooseTopic and the chosen page until the pupil or
 * teacher leaves; ShowRules runs straight through two boxed pages. The topic pages hold text alone
 * and take their place and ink from ShowInformation, whereas the two rules pages clear the screen
 * and set their own.
 */
#include "storyindex/information.h"

#include "storyindex/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::storyindex {
namespace {

// Starts with no cell or ink of its own, like the other topic pages: it is printed from wherever
// the caller left the cursor.
constexpr auto kPrinciple = std::to_array<PageItem>({
    "   1) Retrouver un texte à partir :"_cp,
    "      - d'une image,",
    "      - d'indices variés,"_cp,
    "      - d'un index.",
    "",
    "   2) Les indices doivent être < achetés >. Pour cela, le joueur dispose d'un "_cp,
    "      < capital > de points. Quand celui-ci est épuisé, le joueur doit refaire"_cp,
    "      un ou plusieurs textes déjà étudiés pour réapprovisionner son capital."_cp,
});

constexpr auto kAims = std::to_array<PageItem>({
    "   1) Quand l'élève découvre le texte pour la première fois, il doit < acheter >"_cp,
    "      judicieusement les indices et, ce faisant, faire de l'ORTHOGRAPHE, de la",
    "      GRAMMAIRE, de la CONJUGAISON et de la LECTURE, etc.",
    "",
    "   2) De plus, ses qualités d'ANALYSE, d'IMAGINATION, voire de DEDUCTION,"_cp,
    "      seront sollicitées."_cp,
    "",
    "   3) Le capital de points du joueur va vite fondre. Pour se réapprovisionner "_cp,
    "      en points, il devra refaire des textes en achetant le moins d'indices",
    "      possible. Donc sa MEMOIRE travaillera.",
});

constexpr auto kAccessCode = std::to_array<PageItem>({
    "   -  Un code secret permet d'accéder à la partie qui permet de modifier"_cp,
    "      la liste des élèves. "_cp,
    "",
    "   -  Vous trouverez ce code :",
    "        - ou dans la documentation jointe à la disquette."_cp,
    "        - ou en procédant comme suit:"_cp,
    "                - quittez le logiciel : touche ESC,",
    "                - vous vous trouverez sous DOS,",
    "                - tapez A:",
    "                - écrivez TYPE systeme.vnk et ENTER,"_cp,
    "                - vous trouverez le code parmi les données affichées."_cp,
});

constexpr auto kWaysOut = std::to_array<PageItem>({
    " -  Le premier menu vous permet de sortir du logiciel ou de revenir à DEPART."_cp,
    "",
    " -  Retour en arrière : touche ESC."_cp,
});

// The span gives pages of different lengths one type. It owns nothing, so a page must last as long
// as the table that points to it.
struct Topic {
  std::string_view heading;
  std::span<const PageItem> page;
};

// In the order of the menu in ChooseTopic, whose item number is the index here. A new topic needs
// its item there at the same rank, before the last one.
constexpr auto kTopics = std::to_array<Topic>({
    {" PRINCIPE DU JEU :", kPrinciple},
    {" BUTS  PEDAGOGIQUES :", kAims},
    {" LE CODE : ", kAccessCode},
    {" LES SORTIES DU LOGICIEL :", kWaysOut},
});

constexpr auto kRules = std::to_array<PageItem>({
    Cleared{{kWhite}},
    " Règle du jeu : "_cp,
    "================",
    Cell{10, 1},
    "      Le jeu consiste à écrire les mots manquants d'une petite histoire."_cp,
    "",
    "      Pour t'aider, tu auras :",
    "",
    "      - une image ou de petits dessins,",
    "      - une liste de mots appelée < INDEX >,"_cp,
    "      - une série d'indices que tu devras < ACHETER >. Pour faire tes"_cp,
    "        < ACHATS >, tu auras 200 points au départ. A toi d'utiliser ces  "_cp,
    "        points au mieux. Les prix de ces indices seront affichés en vert."_cp,
});

// The longer of the two boxed pages: eleven lines from row 10 bring it to row 20, just inside the
// frame that ShowRulesPage draws.
constexpr auto kWarning = std::to_array<PageItem>({
    Cleared{{kYellow}},
    Cell{10, 1},
    "   A T T E N T I O N :",
    "",
    "   Ce jeu est difficile.",
    "   Il faudra sans doute que tu fasses chaque texte 2 FOIS.",
    "",
    "   -  une première fois pour le découvrir, et cela te coûtera de nombreux"_cp,
    "      points, mais ce sera normal.",
    "",
    "   -  une deuxième fois de mémoire, et alors, tu gagneras beaucoup de points,"_cp,
    "      peut-être même plus que tu en auras perdu."_cp,
    "                                                   Bonne chance !",
});

Choice ChooseTopic(Machine& m, int selected) {
  ShowPage(m, {Cleared{{kWhite}}, " Vunkalore ?"});
  m.draw.Box({{200, 56}, {400, 176}}, kLightRed);
  m.screen.Print({4, 31}, {kLightRed}, " INFORMATIONS ");
  // Each item is padded to 20 characters, the width given to the menu.
  const Items items = {"  Principe  du jeu  ", " Buts  pédagogiques "_cp, "    Code secret     ",
                       " Sortie du logiciel ", "   Retour au menu   "};
  return MenuSelect(m, {.items = items, .origin = {5, 28}, .width = 20}, selected);
}

void ShowRulesPage(Machine& m, std::span<const PageItem> page) {
  ShowPage(m, page);
  // Drawn after the page, which clears the screen and leaves the ink from which the frame takes
  // its colour: white for the rules, yellow for the warning.
  m.draw.Box({{8, 128}, {630, 336}}, m.screen.CurrentInk().fg);
  PressAnyKey(m, {30, 5});
}

}  // namespace

void ShowInformation(Machine& m) {
  for (int selected = 0;;) {
    // Escape gives 4, the number of topics, which is also the rank of "Retour au menu": both leave
    // by the same test.
    const int topic = ChooseTopic(m, selected).ItemOr(Count(kTopics));
    if (topic == Count(kTopics)) return;
    // The last two items matter to the next call, which prints the topic's text from row 5 in
    // white, under the red heading.
    ShowPage(m, {Cleared{{kLightRed}}, kTopics[topic].heading, Cell{5, 1}, Ink{kWhite}});
    ShowPage(m, kTopics[topic].page);
    PressAnyKey(m);
    // Proposes the next topic, so Enter alone goes through them all. After the last, 3, it
    // proposes 4, the way back.
    selected = topic + 1;
  }
}

void ShowRules(Machine& m) {
  ShowRulesPage(m, kRules);
  ShowRulesPage(m, kWarning);
  m.screen.Clear({kWhite});
}

}  // namespace preau::storyindex
