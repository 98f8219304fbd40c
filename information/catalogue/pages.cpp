/*
 * Shows the catalogue's pages, filling in the counts and prices of an Offer where the text needs
 * them. Most pages go through ShowTopic, which clears the screen, writes a title and a body, and
 * waits for a key. The order form is drawn on its own after such a page, because it has to be
 * printed without a prompt. Figures are put into words by small helpers, so that number and
 * agreement are settled in one place.
 */
#include "information/catalogue/pages.h"

#include <cmath>
#include <sstream>

#include "toolkit/widgets/page.h"

namespace preau::catalogue {
namespace {

/// The digits of a count or a price, with the decimals that a price may have.
std::string Figure(double value) {
  std::ostringstream text;
  // Seven significant digits, with no trailing zeros: 250 gives "250" and 49.9 gives "49.9". From
  // ten million on, the stream would turn to an exponent.
  text.precision(7);
  text << value;
  return text.str();
}

/// Counts are reals here: below 2 either way from 0 they take the singular, as `Plural` says of whole ones.
bool Several(double count) { return std::abs(count) >= 2; }

/// " 85 fiches", " 1 fiche", for a count that comes after a word.
std::string Sheets(double count) { return " " + Figure(count) + (Several(count) ? " fiches" : " fiche"); }

/// The article and the verb agree with the total as well.
std::string TotalOfSheets(double total) {
  // A total of 63 takes this sentence; 1 gives "il y a 1 fiche" and 0 gives "il y a 0 fiche".
  if (Several(total)) return "    Actuellement, les " + Figure(total) + " fiches se décomposent ainsi :"_cp;
  return "    Actuellement, il y a" + Sheets(total) + " :";
}

// The page is shown in two calls because the body comes as a list of its own. The second call does
// not clear, so the body goes on below the title and the blank line: its first line is on row 3.
void ShowTopic(Machine& m, std::string_view title, std::initializer_list<PageItem> body) {
  ShowPage(m, {Cleared{kPaper}, title, ""});
  ShowPage(m, body);
  PauseForKey(m, "Appuie sur une touche.       ");
}

std::string Terms(const Offer& offer) {
  // A price of 0 means free with an order, and then the minimum order is what has to be told. At
  // 120 the line is " Au prix de 120 F." and the minimum is left out.
  if (offer.price != 0) return " Au prix de " + Figure(offer.price) + " F.";
  return " Gratuit pour toute commande d'au moins " + Figure(offer.minimum_order) + " F de logiciels.";
}

}  // namespace

// clang-format off
void ShowReasons(Machine& m, const Offer& offer) {
  // The samples are a figure of the file, while the number offered is the sum of the six subjects:
  // counts of 1, 2, 4, 8, 16 and 32 give 63. Strings that hold an accent carry the _cp suffix,
  // here as on the other pages; a new line with an accent needs it too.
  ShowTopic(m, " POURQUOI  CES  FICHES  ?", {
      "     Beaucoup de livres d'élèves manquent cruellement d'exercices d'application."_cp,
      "  Ces fiches sont nées de ce manque : chacune reprend une notion du programme"_cp,
      "  et la fait travailler par une série d'exercices courts et progressifs."_cp,
      "  Elles sont faites pour la classe de tous les jours : entraînement après une"_cp,
      "  leçon, soutien, révision ou travail en autonomie."_cp,
      "",
      "    Je vous en propose " + Figure(offer.samples) + " à titre d'exemple. Si la formule vous intéresse,"_cp,
      "  je vous en offre " + Figure(offer.Total()) + " pour toute commande de logiciels d'au moins " +
          Figure(offer.minimum_order) + " F.",
  });
}

// Takes nothing from the Offer: the file endings listed here are fixed text, to be changed by hand
// if the worksheets are named otherwise.
void ShowHowToPrint(Machine& m) {
  ShowTopic(m, " COMMENT  LES  IMPRIMER  ?", {
      "    Ces fiches ont été écrites avec WRITE sous WINDOWS. Il suffit donc de les"_cp,
      "  éditer avec WRITE et de les imprimer telles quelles, puis de les photocopier."_cp,
      "",
      "    L'avantage de la formule est que vous pouvez, avant impression, modifier,",
      "  compléter, voire corriger ces fiches selon vos besoins."_cp,
      " ",
      "    Vous les trouverez facilement sur la disquette grâce à leur racine, "_cp,
      " c'est-à-dire, grâce aux 3 lettres de leur nom qui suivent le point."_cp,
      " EXEMPLE : une fiche peut s'appeler : PBAIRE01.WMA",
      "     - PBAIRE01  est le sujet traité par la fiche ( ProBlèmes sur les AIREs ),"_cp,
      "     - la RACINE est WMA.",
      "     - W  veut dire que la fiche est écrite avec Write."_cp,
      "     - MA veut dire que c'est une fiche de MAth.",
      "",
      "    Les autres racines:",
      "    WGR --> GRammaire        WOR --> ORthographe        WRD --> RéDaction"_cp,
      "    WMA --> MAth             WCO --> COnjugaison        WRV --> RéVision"_cp,
      "                             -------------------",
      "    Pratiquement, pour voir tous les titres, choisir la racine *.w*",
      "    Pour voir les titres de grammaire,  choisir la racine *.wgr",
  });
}

// The six counts add up to the total announced above them. Their order is that of the page, not of
// the file, which the member names make harmless. The 26 sheets of the MOTS series are written
// into the last line and do not follow the settings, so they have to agree with ShowWordSeries by
// hand.
void ShowDetail(Machine& m, const Offer& offer) {
  ShowTopic(m, "LE DETAIL DES FICHES", {
      TotalOfSheets(offer.Total()),
      "    -" + Sheets(offer.math) + " de math,",
      "    -" + Sheets(offer.grammar) + " de grammaire,",
      "    -" + Sheets(offer.conjugation) + " de conjugaison,",
      "    -" + Sheets(offer.revision) + " de révision (math, orth, gram, conj, etc.),"_cp,
      "    -" + Sheets(offer.writing) + " de rédaction,"_cp,
      "    -" + Sheets(offer.spelling) + " d'orthographe, dont 26 de la série MOTS**."_cp,
  });
}

// The number of sheets, their names and the 700 words are fixed text, whatever the settings file
// counts.
void ShowWordSeries(Machine& m) {
  ShowTopic(m, "CAS PARTICULIER DES FICHES < MOTS** >", {
      "    Ces fiches, pour être en tupo, n'en forment pas moins un ensemble cohérent"_cp,
      " pour l'acquisition de l'orthographe d'usage.",
      "",
      "    En effet, pour que les enfants mémorisent des graphies, encore faut-il"_cp,
      " qu'ils voient, et mieux encore qu'ils < manipulent> les mots.",
      "   ",
      "    C'est le but des 26 fiches MOTS01 à MOTS26."_cp,
      "",
      "    Elles offrent 2 axes de travail :",
      "  - étude de la graphie : doubles consonnes, lettres muettes, sons particuliers,"_cp,
      "  - étude du sens : contraires, synonymes, mots de la famille..."_cp,
      "",
      " Il est conseillé, après la phase d'étude que vous organisez à votre convenance,"_cp,
      " de dicter ces mots, si possible en les intégrant à une phrase énoncée oralement"_cp,
      " pour que le sens du mot s'imprègne dans l'esprit des enfants."_cp,
      "",
      "    A raison d'une fiche par semaine, cet ensemble permet un travail réparti sur"_cp,
      " une année scolaire et permet de voir environ 700 mots."_cp,
  });
}

void ShowOrderForm(Machine& m, const Offer& offer) {
  // The instructions have to come first, on a page of their own: once the form is up, nothing on
  // the screen says how to print it.
  ShowTopic(m, "BON DE COMMANDE", {
      "    Pour imprimer le bon de commande :",
      "",
      "  - branchez votre imprimante,",
      "  - appuyez sur une touche,",
      "  - quand le bon de commande apparaîtra, appuyez sur la touche <COPIE D'ECRAN>"_cp,
      "    (ou Ctrl+P).",
  });
  // Clearing takes the instructions away before the form can be copied. The block puts one item on
  // each row from row 4, the empty strings leaving a row between the fields, so the last field is
  // on row 14 and the terms on 18 stand apart.
  ShowPage(m, {
      Cleared{kPaper},
      "BON DE COMMANDE DES FICHES EN TUPO",
      "==================================",
      Block{4, 10},
      " N O M   Prénom : ____________________________________"_cp, "",
      " ETABLISSEMENT  : ____________________________________", "",
      " ADRESSE        : ____________________________________", "",
      "                  ____________________________________", "",
      " CODE POSTAL    : ____________________________________", "",
      " VILLE          : ____________________________________",
      Cell{18, 10}, Terms(offer),
  });
  // No prompt, which would be printed with the form; two keys, so that a stray one does not take it away.
  m.keyboard.Wait();
  m.keyboard.Wait();
}
// clang-format on

}  // namespace preau::catalogue
