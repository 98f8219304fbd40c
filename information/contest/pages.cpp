/*
 * Writes the contest's fixed pages, its prize list and its blank request form. The two text pages
 * are item tables handed to ShowPage, while the prizes are laid out row by row from the loaded
 * data. The pages neither clear the screen nor wait for a key, so the caller does both around each
 * call. The form goes to a TextDevice, so one function serves the screen and the paper.
 */
#include "information/contest/pages.h"

#include <algorithm>

#include "toolkit/widgets/page.h"

namespace preau::contest {
namespace {

constexpr int kLineWidth = kScreenColumns;
// The rows for the prize list. Row 25 stays free for the key prompt that the menu prints after the
// page.
constexpr Rows kPrizeRows{6, 24};
constexpr int kTitleColumn = 5;
constexpr int kDescriptionColumn = 15;

// clang-format off
constexpr auto kConditions = std::to_array<PageItem>({
    "    - Pour participer à ce jeu, il ne vous en coûtera que 15 F en timbres"_cp,
    "      pour l'envoi de la disquette.",
    "",
    "    - La documentation dont vous aurez besoin se compose :",
    "                 - d'un dictionnaire, ",
    "                 - d'un atlas, ",
    "                 - de la carte Michelin No 77 Valence-Grenoble.",
    "",
    "    - Une seule participation par école est possible."_cp,
    "",
    "    - Imprimez, remplissez et envoyez le formulaire de demande.",
});

// These 21 lines run down from the top of the cleared screen. A page that reached row 25 would
// meet the key prompt.
constexpr auto kPrinciple = std::to_array<PageItem>({
    "",
    "   - Une dizaine de questions de niveau CM-Sixième vous sont posées :"_cp,
    "                 - une recherche dans un dictionnaire,",
    "                 - une recherche dans un atlas,",
    "                 - une recherche sur une carte Michelin,",
    "                 - une énorme division,"_cp,
    "                 - un long problème,"_cp,
    "                 - un puzzle,",
    "                 - des mots à caser,"_cp,
    "                 - une énigme historique,"_cp,
    "                 - une énigme basée sur des chiffres,"_cp,
    "                 - un message codé à décrypter."_cp,
    "",
    "   - Vous pourrez imprimer ces questions, les photocopier et faire travailler",
    "     vos élèves, soit individuellement, soit en groupes."_cp,
    "",
    "   - 10 questions justes vous permettront de gagner 5 logiciels de votre choix.",
    "     9 justes          : 4 logiciels.",
    "     8 justes          : 3 logiciels.",
    "     7 justes          : 2 logiciels.",
    "     6 justes ou moins : 1 logiciel.",
});
// clang-format on

/// A long title sends its description to the next row.
int RowsTakenBy(const Prize& prize) { return kTitleColumn + Length(prize.title) > kDescriptionColumn ? 2 : 1; }

// Cuts the text at the right edge so that it cannot wrap into the next prize's row. On an
// 80-column line, column 15 leaves 66 characters.
std::string FitFrom(int col, std::string_view text) { return Left(text, kLineWidth - col + 1); }

std::string Rule(int length) { return Repeat(U'─'_cp, length); }

}  // namespace

void ShowConditions(Machine& m) { ShowPage(m, kConditions); }

void ShowPrinciple(Machine& m) { ShowPage(m, kPrinciple); }

void ShowPrizes(Machine& m, const std::vector<Prize>& prizes) {
  m.screen.Print(" Les logiciels que l'on peut gagner sont visibles sur la disquette.");
  int height = 0;
  for (const Prize& prize : prizes) height += RowsTakenBy(prize);
  // A list too tall for the rows from 6 to 24 starts higher. Ten prizes of two rows each need 20,
  // so they start at 25 - 20 = 5.
  int row = std::min(kPrizeRows.top, kPrizeRows.bottom + 1 - height);
  for (const Prize& prize : prizes) {
    m.screen.Print({row, kTitleColumn}, FitFrom(kTitleColumn, prize.title));
    // A title of 10 characters ends in column 14 and shares its row; with 11 the cursor is past
    // column 15 and Tab goes down a row. RowsTakenBy must agree with this.
    m.screen.Tab(kDescriptionColumn);
    m.screen.Print(FitFrom(kDescriptionColumn, " : " + prize.description));
    row += RowsTakenBy(prize);
  }
}

void WriteRequestForm(TextDevice& out) {
  const std::vector<std::string> lines = {
      "DEMANDE DE PARTICIPATION AU JEU < SORBAL >",
      "",
      "Adresse de l'école   :"_cp + Rule(58),
      "",
      Rule(kLineWidth),
      "",
      "Ordinateur utilisé   : "_cp + Rule(20) + " Ecran [] CGA      [] VGA     [] EGA",
      "",
      "Disquettes utilisées :  [] 5 1/4 et 360 ko  [] 3,5 et 720 ko   [] 3,5 et 1,44 Mo"_cp,
      "",
      "Disque dur    [] oui        [] non",
      Rule(kLineWidth),
  };
  for (const std::string& line : lines) out.PrintLine(line);
}

}  // namespace preau::contest
