/*
 * Shows the teacher's help pages, one topic at a time, from a menu that comes back after each
 * page. The pages are constant lists of places, inks and texts, which ShowPage draws. The menu's
 * choice is used directly as an index into the table of topics, so the two must keep the same
 * order.
 */
#include "spelling/information.h"

#include "spelling/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {
namespace {

// clang-format off
constexpr auto kCreation = std::to_array<PageItem>({
    "CREATION  D'EXERCICES:", kWhiteInk,
    Cell{7, 1}, "  - Vous pourrez à tout moment modifier, corriger vos QCM."_cp,
    Cell{9, 1}, "  - Vous aurez aussi la possibilité d'imprimer les textes de vos exercices"_cp,
                "    pour pouvoir les faire faire en classe par écrit."_cp,
});

// Block serves where consecutive lines share an indent: the second text has neither a Cell nor
// leading blanks of its own. The follow-on lines of the creation and access code pages carry their
// indent as blanks instead.
constexpr auto kWork = std::to_array<PageItem>({
    "TRAVAIL  DES  ELEVES:", kWhiteInk,
    Cell{4, 5},    "- Ils pourront travailler:",
    Block{5, 15},  "- soit sur les exercices tout prêts livrés avec le logiciel,"_cp,
                   "- soit sur ceux que vous aurez créés."_cp,
    Cell{8, 5},    "- De façon à plus motiver l'élève, ce dernier travaillera jusqu'à"_cp,
    Cell{9, 7},    "ce qu'il ait 20 réponses justes."_cp,
    Cell{11, 5},   "- En cas d'erreur:",
    Block{12, 15}, "- le rappel d'une règle sera fourni,"_cp,
                   "- des phrases où il s'est trompé lui seront reproposées en guise"_cp,
    Block{14, 17}, "de révision, mais leur nombre sera limité à 5 pour ne pas"_cp,
                   "trop rallonger l'exercice.",
});

constexpr auto kAccessCode = std::to_array<PageItem>({
    "CODE  D'ACCES:", kWhiteInk,
    Cell{4, 5}, "Une zone du logiciel permet de détruire les fiches de résultats"_cp,
                "    des élèves. Elle est protégée par un code d'accès que vous trouverez"_cp,
                "    dans la documentation.",
});

constexpr auto kWaysOut = std::to_array<PageItem>({
    "Sorties du logiciel:", kWhiteInk,
    Cell{6, 5}, "- Le premier menu vous permet de revenir à DEPART, d'où vous pourrez"_cp,
    Cell{7, 7}, "atteindre un autre logiciel ou quitter le logiciel.",
    Cell{9, 5}, "- La touche ESC vous fera revenir en arrière."_cp,
});
// clang-format on

constexpr std::array<std::span<const PageItem>, 4> kTopics = {kCreation, kWork, kAccessCode, kWaysOut};

}  // namespace

void ShowInformation(Machine& m) {
  // The way back sits just after the last topic, so its index equals the number of topics, 4, and
  // is never used to read kTopics.
  constexpr int kBack = Count(kTopics);
  // A new topic needs its label here, before "Retour", and its page at the same place in kTopics.
  const Items items = {" Création  de textes "_cp, " Travail  des élèves "_cp, " Code d'accès secret "_cp,
                       " Sorties du logiciel ", "       Retour        "};
  // The step runs after a page has been read and moves the selection on to the next topic. After
  // topic 0 the menu opens on 1; after topic 3 it opens on 4, which is the way back.
  for (int topic = 0;; ++topic) {
    ShowPage(m, {Cleared{kRedInk}, Cell{2, 13}, "I N F O R M A T I O N S  -  M O D E    D ' E M P L O I",
                 Framed{{Cols{10, 70}, Rows{1, 3}}, kRedInk, Frame::Double},
                 Framed{{Cols{25, 55}, Rows{5, 17}}, kRedInk, Frame::Double}});
    // Escape is read as the way back, so it leaves just as the last item does.
    topic = MenuSelect(m, {.items = items, .origin = {5, 30}, .ink = kWhiteInk, .step = 2}, topic).ItemOr(kBack);
    if (topic == kBack) return;
    m.screen.Clear(kRedInk);
    ShowPage(m, kTopics[topic]);
    PressAnyKey(m);
  }
}

}  // namespace preau::spelling
