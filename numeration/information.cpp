/*
 * Shows the help pages of the program through menus that can be nested. INFOS passes a table of
 * row names and functions to OfferTopics, which draws the menu, runs the chosen function and comes
 * back to the menu until the last row or a menu left without a choice ends it. Most functions fill
 * a single page and stop at its key prompt; Conversions opens a second menu with the same loop.
 * The pages keep no state, so they can be read in any order.
 */
#include "numeration/information.h"

#include "numeration/classroom.h"
#include "numeration/widgets.h"

namespace preau::numeration {
namespace {

constexpr Ink kTitleInk{kLightRed, kBlue};
constexpr Ink kTextInk{kWhite, kBlue};
// Closes the pages of text: OfferTopics clears the screen as soon as a page function returns, so a
// page without this prompt would vanish at once.
constexpr KeyPrompt kPageEnd{{25, 1}, {kYellow, kBlue}};
/// Advice to the teacher: a card takes more.
constexpr int kAdvisedResults = 50;

// One menu row and what it runs. A plain function pointer is enough because a page needs nothing
// but the machine, and a submenu such as Conversions fits the same shape.
struct Topic {
  const char* name;
  void (*show)(Machine&);
};

/// After a topic the next one is selected.
void OfferTopics(Machine& m, std::string_view title, std::string_view underline,
                 std::initializer_list<Topic> topics, const char* way_back) {
  Items items;
  for (const Topic& topic : topics) items.emplace_back(topic.name);
  // The way back is the row after the last topic, so its index equals Count(topics); the test that
  // ends the loop depends on it being added last.
  items.emplace_back(way_back);
  // The increment runs after a topic has been shown and moves the selection on. With five topics,
  // choosing row 4 brings the menu back on row 5, the way back, so the index never passes the last
  // row.
  for (int item = 0;; ++item) {
    ShowPage(m, {Cleared{kTitleInk}, title, underline});
    // Leaving the menu without a choice counts as taking the way back.
    item = MDEROUL(m, items, {6, 10}, kTextInk, Tags::Shown, item).ItemOr(Count(topics));
    if (item == Count(topics)) return;
    // An initializer_list has no subscript operator, hence the detour through std::data. The index
    // is below Count(topics) here, as the way back has already returned.
    std::data(topics)[item].show(m);
  }
}

// clang-format off
void Exercises(Machine& m) {
  // The numbers belong to this page alone and are not Exercise values: multiplication is 3 here
  // but comes fifth in the main menu. The count of seven is plain text, to be kept in step with
  // the exercises by hand. Lines with an accented letter carry the _cp suffix, the others do
  // without.
  ShowPage(m, {
      Cleared{kTitleInk}, " Les différents exercices:"_cp, " =========================", kTextInk,
      Cell{3, 7}, "7 exercices sont proposés:"_cp,
      Cell{5, 7}, "1- Classement par ordre croissant ou décroissant. Cet ordre est"_cp,
      Cell{6, 9}, "tiré au sort par le programme."_cp,
      Cell{8, 7}, "2- Addition et/ou soustraction d'une unité, d'une dizaine, d'une"_cp,
      Cell{9, 9}, "centaine, d'un dixième, d'un centième, etc."_cp,
      Cell{11, 7}, "3- Multiplication et/ou division par 10, 100 ou 1000.",
      Cell{13, 7}, "4- Trouver un nombre dans un encadrement donné."_cp,
      Cell{15, 7}, "5- Jeu : découvrir un nombre tiré au sort par l'ordinateur, sachant"_cp,
      Cell{16, 9}, "qu'il est dans un encadrement donné."_cp,
      Cell{18, 7}, "6- Ecrire en chiffres des nombres écrits en lettres. En cas d'erreur,"_cp,
      Cell{19, 9}, "un gabarit est fourni donnant la place des chiffres.",
      Cell{21, 7}, "7- Conversions. En cas d'erreur, une aide puis une explication sont",
      Cell{22, 9}, "fournies.",
      kPageEnd,
  });
}

void Levels(Machine& m) {
  ShowPage(m, {
      Cleared{kTitleInk}, " Les niveaux:", " ============", kTextInk,
      Cell{5, 5}, "- On peut choisir de travailler sur des entiers ou sur des décimaux."_cp,
      "        Le nombre de chiffres des entiers est aussi au choix.",
      Cell{8, 5}, "- La gamme des niveaux est telle qu'on peut travailler avec ce",
      "        logiciel du CE à la Sixième."_cp,
      kPageEnd,
  });
}

void Results(Machine& m) {
  // The limit on pupils comes from kMostPupils, the constant RegisterPupil checks, so page and
  // check change together. The advised number of results is only printed. The texts around Number
  // have no space next to it and leave the spacing to that call.
  ShowPage(m, {
      Cleared{kTitleInk}, " Les résultats"_cp, " ============", kTextInk,
      Cell{4, 2}, "- L'élève a la possibilité de travailler autant qu'il le veut. Mais s'il"_cp,
      "    fait trop d'erreurs, il lui sera conseillé de faire un exercice plus"_cp,
      "    facile. Il peut s'arrêter à tout moment en appuyant sur ESC."_cp,
      Cell{8, 2}, "- A tout moment un score est affiché."_cp,
      Cell{10, 2}, "- Le logiciel peut gérer le travail de"_cp + Number(kMostPupils) + "élèves au maximum."_cp,
      Cell{12, 2}, "- Les résultats détaillés sont enregistrés. Un élève peut faire au maximum"_cp,
      "   " + Number(kAdvisedResults) + "exercices différents. Si ce nombre est atteint, il devra s'inscrire"_cp,
      "    sous un autre nom ou faire remettre ses résultats à zéro."_cp,
      Cell{16, 2}, "- L'enseignant peut gérer sa liste d'élèves, la corriger, l'imprimer."_cp,
      "    Un code d'accès permet d'atteindre cette partie du logiciel."_cp,
      kPageEnd,
  });
}

void WaysOut(Machine& m) {
  ShowPage(m, {
      Cleared{kTitleInk}, " Sorties du logiciel :", " =====================", kTextInk,
      Cell{6, 2}, "- Le premier menu vous ramène à DEPART ou vous permet de quitter le logiciel."_cp,
      Cell{9, 2}, "- La touche ESC vous ramène à la partie précédente. Elle permet aussi"_cp,
      "    à l'élève d'arrêter son travail."_cp,
      kPageEnd,
  });
}

void ConversionUnits(Machine& m) {
  // Lines after a Block are written without an indent of their own, whereas on the other pages the
  // lines that follow a Cell bring theirs as leading spaces.
  ShowPage(m, {
      Cleared{kTextInk}, " CONVERSIONS : les différentes unités:"_cp, "               =======================",
      Cell{5, 7}, "Les élèves pourront travailler sur les unités:"_cp,
      Block{7, 7}, "- de longueur,", "- de masse,", "- de capacité,"_cp, "- d'aire,", "- de volume.",
      kPageEnd,
  });
}

void ConversionLevels(Machine& m) {
  // The promise about whole numbers is kept in measures.cpp: the first three levels use the
  // Downwards style, which asks only for smaller units and draws no decimals. Change the two
  // together.
  ShowPage(m, {
      Cleared{kTextInk}, " CONVERSIONS : les niveaux:", "               ============",
      Cell{5, 1}, "  - Bien que les conversions soient plutôt réservées aux CM et à la"_cp,
      "    sixième, on peut envisager de les étudier dès le CE2 avec des"_cp,
      "    élèves précoces."_cp,
      Cell{9, 1}, "  - Mais le logiciel fait en sorte de ne jamais les faire travailler",
      "    sur des nombres décimaux. Exemples:"_cp,
      "        - on demandera de convertir 4 m en cm,",
      "        - mais jamais 34 mm en cm.",
      kPageEnd,
  });
}

void ConversionAids(Machine& m) {
  ShowPage(m, {
      Cleared{kTextInk}, " CONVERSIONS : Les aides", "               =========",
      Cell{5, 5}, "En cas d'erreur, voici ce qui est prévu:"_cp,
      "",
      "       - 1ère erreur : le tableau correspondant est présenté à vide."_cp,
      "",
      "       - 2ème erreur : la bonne réponse est fournie, mais après une"_cp,
      "         explication détaillée qui reprend une à une toutes les étapes"_cp,
      "         de la conversion.",
      kPageEnd,
  });
}
// clang-format on

void Conversions(Machine& m) {
  // Once this menu is left, control returns to the loop of INFOS, which then selects the topic
  // after this one.
  OfferTopics(m, " CONVERSIONS", " ============",
              {{" Les différentes unités "_cp, ConversionUnits},
               {"      Les niveaux       ", ConversionLevels},
               {"       Les aides        ", ConversionAids}},
              "         Retour         ");
}

}  // namespace

void INFOS(Machine& m) {
  constexpr std::string_view kHeading = "DAXILOPE : INFORMATIONS";
  // The underline is built from the length of the heading, so a new heading needs no other change.
  // OfferTopics uses its views only during the call, so a temporary will do here.
  OfferTopics(m, kHeading, Repeat('=', Length(kHeading)),
              {{" Les exercices de numération "_cp, Exercises},
               {"       Les conversions       ", Conversions},
               {"         Les niveaux         ", Levels},
               {"        Les résultats        "_cp, Results},
               {"     Sorties du logiciel     ", WaysOut}},
              "         Retour           ");
}

}  // namespace preau::numeration
