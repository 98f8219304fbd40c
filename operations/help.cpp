/*
 * Shows the user guide: a menu of topics, with one page of text behind each. A page is a constant
 * list that mixes lines of text with changes of ink, and kTopics ties it to its menu entry.
 * MODEMPLO builds the menu from that table, so the item chosen is also the index of the page.
 * After a page the menu returns with the following entry highlighted, so a reader can go through
 * the whole guide by validating again and again.
 */
#include "operations/help.h"

#include <array>

#include "operations/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::operations {
namespace {

// clang-format off
constexpr auto kIdeaPage = std::to_array<PageItem>({
    "IDEE GENERALE",
    Ink{kWhite},
    "",
    " POUR L'ENSEIGNANT:",
    "",
    Ink{kLightCyan},
    "     Ce logiciel a pour ambition de lui fournir des opérations prêtes à"_cp,
    " l'emploi choisies parmi celles qui sont les plus fréquemment utilisées"_cp,
    " dans les exercices de calcul mental.",
    "     Mais il peut aussi en créer d'autres selon ses besoins : ce sont"_cp,
    " celles qui sont appelées < SUR MESURE >."_cp,
    "",
    "",
    Ink{kWhite},
    " POUR L'ELEVE:",
    "",
    Ink{kLightCyan},
    "     L'élève choisit son exercice soit parmi les 104 toutes prêtes, soit"_cp,
    " parmi celles que l'enseignant a créées."_cp,
});

// The four times 26 given here make the 104 of the other pages, and match the four blocks of the
// descriptions table.
constexpr auto kPreparedPage = std::to_array<PageItem>({
    "OPERATIONS TOUTES FAITES",
    "",
    Ink{kLightCyan},
    "     Sont prévues 26 additions, 26 soustractions, 26 multiplications et"_cp,
    " 26 divisions. Une aide en ligne succincte donne des détails sur l'opération"_cp,
    " sélectionnée."_cp,
    "",
    "     L'enseignant ne peut intervenir sur les paramètres de ces opérations."_cp,
});

// Creating and correcting are the CREER and MODIFIER entries of the menu in RunCustomMenu, so the
// wording here has to follow that menu.
constexpr auto kCustomPage = std::to_array<PageItem>({
    "OPERATIONS SUR MESURE",
    "",
    Ink{kLightCyan},
    "     L'enseignant peut créer d'autres opérations selon ses besoins. Il pourra"_cp,
    " les enregistrer pour les utiliser ultérieurement et les corriger si les"_cp,
    " paramètres choisis ne lui conviennent pas."_cp,
});

// The points go with the maximum quoted in kLevelsPage: 10 questions at 4 points make 40.
constexpr auto kResultsPage = std::to_array<PageItem>({
    "RESULTATS",
    "",
    Ink{kLightCyan},
    "     Seuls les résultats des opérations toutes prêtes sont enregistrés."_cp,
    "",
    " Ces résultats sont :"_cp,
    "",
    "     - le score de chaque élève. Ce score est le total des points obtenus "_cp,
    "       depuis le premier jour où l'élève a travaillé."_cp,
    "           > réponse juste du 1er coup                : 4 points"_cp,
    "           > réponse juste, mais donnée trop tard     : 3 points"_cp,
    "           > réponse juste au 2ème coup               : 2 points"_cp,
    "           > réponse juste au 2ème coup et trop tard  : 1 point"_cp,
    "       Après la 2ème erreur, la bonne réponse est fournie."_cp,
    "",
    "     - Le niveau atteint par l'élève pour chacune des 104 opérations."_cp,
});

// The two figures leave room for very little: one answer right at the second try gives 36 + 2 = 38
// and still passes, as do two late ones, but a second try that is also late gives 37. The 10
// colours are those after the black in kLevelColours.
constexpr auto kLevelsPage = std::to_array<PageItem>({
    "LES NIVEAUX",
    "",
    Ink{kLightCyan},
    "",
    "    Le niveau de difficulté ne prend en compte que le temps laissé pour donner"_cp,
    " la première réponse. Bien sûr, ce temps est fonction de la difficulté intrin-"_cp,
    " sèque de chaque opération. "_cp,
    "",
    "    L'élève aura donc plus de temps pour calculer ( 459 + 26 ) que ( 2 + 11 ),"_cp,
    " et cela même au niveau 1."_cp,
    "",
    "    10 calculs sont proposés. Ils peuvent donc apporter un maximum de 40 points."_cp,
    " Pour passer au niveau supérieur, il faut avoir au moins 38 points."_cp,
    "",
    "    Un code de 10 couleurs permet de visualiser les 10 niveaux possibles pour",
    " chaque opération."_cp,
    "",
    "    Si l'élève s'est trompé et/ou s'il a dépassé le temps prévu pour le"_cp,
    " calcul, le chronomètre est déconnecté. L'élève a donc tout son temps pour"_cp,
    " donner sa réponse."_cp,
});

// The score meant here is the running total explained in kResultsPage, not the result of one
// series, so a pupil who works more can take the record.
constexpr auto kRecordPage = std::to_array<PageItem>({
    "LE RECORD",
    "",
    Ink{kLightCyan},
    "     L'élève dont le score est le plus grand détient le record qui est affiché"_cp,
    " sur chaque écran de travail."_cp,
});

// A series has 10 questions, so a pupil gets at most 10 jokers: with 8 right at the first try, 8
// jokers.
constexpr auto kGamePage = std::to_array<PageItem>({
    "LE JEU RECOMPENSE",
    "",
    Ink{kLightCyan},
    "     Après chaque série de 10 questions, un petit jeu est proposé à l'élève."_cp,
    " Il doit sortir d'un labyrinthe. ( Voir la règle du jeu fournie plus loin.)"_cp,
    "",
    "     Le nombre de jokers donnés à l'élève est le nombre de réponses qu'il aura"_cp,
    " données justes du premier coup."_cp,
    "",
    "     Si l'élève n'a pu trouver la sortie du labyrinthe, les éléments qu'il aura"_cp,
    " découverts serviront à l'élève suivant, à moins que le même élève refasse"_cp,
    " tout de suite un autre exercice.",
    "",
    "     En pressant la touche F1 puis F10, on remet le labyrinthe au niveau 1.",
    " Ceci est particulièrement utile en début d'année scolaire."_cp,
});

// MODEMPLO follows this rule as well: leaving its menu without a choice has the same effect as
// Retour.
constexpr auto kLeavingPage = std::to_array<PageItem>({
    "SORTIE DU LOGICIEL",
    "",
    Ink{kLightCyan},
    "     La touche ESC ramène en arrière, jusqu'à la première page écran d'où"_cp,
    " l'on peut atteindre le logiciel de <DEPART>.",
});

// Tells the reader where to find the code without showing it, since pupils can open this page too.
// Creating and correcting tailor-made operations are among the protected parts.
constexpr auto kCodePage = std::to_array<PageItem>({
    "CODE D'ACCES",
    "",
    Ink{kLightCyan},
    "     Certaines zones du logiciel sont protégées par un code d'accès."_cp,
    " Ce code est dans la documentation fournie avec le logiciel.",
});

// F7 works as a switch, so the page has to mention both effects of the key.
constexpr auto kSoundPage = std::to_array<PageItem>({
    "COUPER LE SON",
    "",
    Ink{kLightCyan},
    "     Le chrono devient sonore au cours des 5 dernières secondes. Ce tic-tac"_cp,
    " peut être irritant, donc vous pouvez le couper en pressant la touche F7."_cp,
    " Si on presse la touche F7 à nouveau, le tic-tac revient."_cp,
});
// clang-format on

struct Topic {
  std::string_view entry;
  // A view, not a copy: pages differ in length, and a span lets one type stand for them all. The
  // arrays above are constants that last as long as the program, so the view stays valid.
  std::span<const PageItem> page;
};

// The order here is the order in the menu. A new topic needs a page and a line in this table, and
// MODEMPLO adapts to the count.
constexpr auto kTopics = std::to_array<Topic>({
    {"Idée générale"_cp, kIdeaPage},
    {"Opérations toutes faites"_cp, kPreparedPage},
    {"Opérations sur mesure"_cp, kCustomPage},
    {"Les résultats"_cp, kResultsPage},
    {"Les niveaux", kLevelsPage},
    {"Le record", kRecordPage},
    {"Le jeu récompense"_cp, kGamePage},
    {"Sortie du logiciel", kLeavingPage},
    {"Code d'accès"_cp, kCodePage},
    {"Couper le tic-tac du chrono", kSoundPage},
});

}  // namespace

void MODEMPLO(Machine& m) {
  GraphicsMenu menu{.items = {}, .origin = {5, 27}, .title = " MODE D'EMPLOI "};
  for (const Topic& topic : kTopics) menu.items.emplace_back(topic.entry);
  menu.items.emplace_back("Retour");
  // Retour is added after the topics, so its item number equals their count: 10 for the ten
  // topics, numbered 0 to 9.
  constexpr int kBack = Count(kTopics);
  // Moving on by one highlights the next topic after each page. After the last one, 9, it reaches
  // 10, which is Retour, so the index never passes the end of the menu.
  for (int item = 0;; ++item) {
    // Needed on each turn, because showing a page clears the screen.
    LoadBackground(m);
    item = AskMenu(m, menu, item).ItemOr(kBack);
    if (item == kBack) return;
    // Each page puts its title before its first Ink, so the title takes the colour set here.
    m.screen.Clear({kLightRed});
    // The index is within the table, since Retour, the one item past it, has already returned.
    ShowPage(m, kTopics[item].page);
    // Holds the page on the screen. Without a pause here, the next turn would at once draw the
    // menu over it.
    CONTINUE(m, kYellow);
  }
}

}  // namespace preau::operations
