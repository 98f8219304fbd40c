/*
 * Shows a menu of seven help topics and, for the one chosen, a framed page of text, until the user
 * goes back. The topics are built once per visit as plain data, and one routine draws them all, so
 * changing a page means changing its lines and its frame together. Menu items and topics are tied
 * only by position, with the way back as the item after the last topic.
 */
#include "dictation/information.h"

#include "dictation/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::dictation {
namespace {

struct Topic {
  std::string_view title;
  std::string_view underline;
  // Drawn around `lines`, whose number it does not follow: its bottom row has to be set by hand
  // when lines are added.
  Framed frame;
  std::vector<PageItem> lines;
};

// Frames start at column 1 and row 3, the blank row under the underline, so the lines begin on row
// 4. A page of n lines therefore needs a bottom of at least n + 4: the first topic has 8 lines on
// rows 4 to 11 and closes on row 12.
constexpr Framed FrameTo(int right, int bottom, Colour colour) {
  return {{Cols{1, right}, Rows{3, bottom}}, {colour, kBlue}};
}

// The order must match the items in ShowInformation, since the chosen item is used directly as an
// index here. Lines begin with spaces to leave column 1 free for the frame's left side.
std::vector<Topic> Topics() {
  return {
      {"Déroulement du travail"_cp,
       "======================",
       FrameTo(80, 12, kWhite),
       {
           "      Le travail de l'élève se déroule en 3 phases:"_cp,
           "",
           "      - Lecture d'un texte en le recomposant dans sa tête,"_cp,
           "",
           "      - Ecriture de la fin de certains mots en suivant des règles"_cp,
           "        d'orthographe grammaticale,",
           "",
           "      - Ecriture de mots entiers après leur effacement dans le texte."_cp,
       }},
      {"Aides",
       "=====",
       FrameTo(60, 12, kLightGreen),
       {
           "      Quoi qu'il arrive, l'élève ne sera jamais coincé."_cp,
           "",
           "      En cas d'erreur:",
           "",
           "      - soit une aide appropriée lui sera apportée,"_cp,
           "",
           "      - soit il pourra lui-même demander de l'aide."_cp,
       }},
      {"Résultats"_cp,
       "=========",
       FrameTo(65, 16, kLightGreen),
       {
           "      Chaque élève possède une fiche de résultats qui donne:"_cp,
           "",
           "         - tous les exercices faits (limités à 50),"_cp,
           "         - le score de chaque exercice, ",
           "         - le nombre d'erreurs par type de fautes.",
           "",
           "      Cette fiche, le maître peut:"_cp,
           "         - la consulter,",
           "         - l'imprimer,",
           "         - la détruire."_cp,
           "",
           "      40 élèves au maximum peuvent travailler."_cp,
       }},
      {"Exercices de révision:"_cp,
       "======================",
       FrameTo(60, 7, kLightGreen),
       {
           "      Quand l'élève aura fait trop souvent la même erreur,"_cp,
           "      un exercice de révision lui sera imposé dès qu'il"_cp,
           "      s'identifiera.",
       }},
      {"Niveaux et choix",
       "================",
       FrameTo(70, 13, kLightGreen),
       {
           "    - 4 niveaux de travail sont prévus:"_cp,
           "          CE, CM1, CM2  et  SIXIEME. ",
           "",
           "    - A ces 4 niveaux, s'ajoute une série d'exercices de révision."_cp,
           "",
           "    - L'élève devra choisir son niveau de travail, puis le texte"_cp,
           "      qu'il voudra faire.",
           "",
           "     - Il pourra aussi choisir directement un exercice de révision."_cp,
       }},
      {"Code secret",
       "===========",
       FrameTo(70, 14, kWhite),
       {
           "     - Toute la partie du logiciel qui gère les fiches des"_cp,
           "        élèves est inaccessible aux enfants qui risqueraient"_cp,
           "        de détruire cette partie vitale au bon fonctionnement"_cp,
           "        du programme.",
           "",
           "      - Cette partie est donc protégée par un code d'accès"_cp,
           "        secret que vous trouverez dans la documentation jointe.",
           "        ",
           "",
           "      - Vous pouvez changer ce code à votre guise."_cp,
       }},
      {"Sorties du logiciel",
       "===================",
       FrameTo(70, 10, kLightGreen),
       {
           "       - La touche ESC est utilisable dans les menus déroulants."_cp,
           "           Elle vous ramène en arrière."_cp,
           "",
           "       - Le premier menu vous permet soit d'arrêter complètement,"_cp,
           "           soit de revenir à DEPART, d'où vous pourrez atteindre"_cp,
           "           un autre logiciel. ",
       }},
  };
}

// The title, the underline and an empty line take the first three rows in yellow; the switch to
// white then holds for the lines that the next call prints.
void ShowTopic(Machine& m, const Topic& topic) {
  ShowPage(m, {Cleared{{kYellow, kBlue}}, topic.title, topic.underline, "", Ink{kWhite, kBlue}});
  ShowPage(m, topic.lines);
  // The frame comes after the lines because their leading spaces start in column 1 and would wipe
  // out its left side.
  ShowPage(m, {topic.frame});
  PressAnyKey(m, kBlue);
}

}  // namespace

void ShowInformation(Machine& m) {
  const Items items = {
      " Déroulement du travail "_cp, "        Aides           ", "      Résultats         "_cp,
      " Exercices de  révision "_cp, "    Niveaux et choix    ", "      Code secret       ",
      "   Sortie du logiciel   ",    "        Retour          ",
  };
  const std::vector<Topic> topics = Topics();
  // Seven topics give 7, the position of "Retour" among the eight items. A topic added without its
  // menu item, or the reverse, would shift this.
  const int back = Count(topics);
  // `item` carries the cursor from one turn to the next. After topic 2 has been read, the
  // increment opens the menu on item 3, so pressing ENTER repeatedly walks through the pages.
  // After the last topic, 6, it lands on 7, the way back, and so stays within the menu.
  for (int item = 0;; ++item) {
    ShowPage(m, {Cleared{{kYellow, kBlue}}, Cell{2, 3}, "INFORMATIONS"});
    // Escaping from the menu counts as choosing "Retour".
    item = MenuSelect(m, {items, {6, 10}, {kBlack, kCyan}, kWhite}, item).ItemOr(back);
    if (item == back) return;
    ShowTopic(m, topics[item]);
  }
}

}  // namespace preau::dictation
