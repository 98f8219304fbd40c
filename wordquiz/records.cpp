/*
 * Shows the best score of each theme and lets the teacher wipe them all. The table walks the
 * catalogue and takes the record at the same index, so the two lists must have the same length. A
 * reset passes two gates before anything is saved: the access code, then a confirmation typed in
 * full.
 */
#include "wordquiz/records.h"

#include "toolkit/school/access_code.h"
#include "toolkit/widgets/page.h"
#include "wordquiz/widgets.h"

namespace preau::wordquiz {
namespace {

// Gives a single try. ENTER alone goes back silently, while a wrong code beeps and waits for a
// key; both return false.
bool CheckAccessCode(Machine& m, const Settings& settings) {
  ShowPage(m, {Cleared{{kYellow}}, " ZONE PROTEGEE ", " Ecrivez le code d'accès et tapez sur ENTER."_cp,
               " (ENTER seul = Retour)"});
  const std::string typed = ReadHiddenLine(m);
  if (typed.empty()) return false;
  if (Opens(typed, settings.access_codes)) return true;
  m.speaker.Beep();
  ShowPage(m, {"", " Mauvais code"});
  CONTINUE(m);
  return false;
}

}  // namespace

void ShowRecords(Machine& m, const Classroom& classroom) {
  constexpr int kTitleWidth = 25;
  ShowPage(m, {Cleared{{kYellow}}, Cell{2, 28}, " L E S    R E C O R D S "});
  m.draw.Box({{80, 0}, {560, 396}}, kLightGreen);
  m.draw.Box({{300, 40}, {460, 396}}, kLightGreen);
  m.draw.Line({80, 40}, {560, 40}, kLightGreen);
  for (int theme = 0; theme < Count(classroom.catalogue); ++theme) {
    const auto& [score, holder] = classroom.records[theme];
    const int row = theme + 4;
    m.screen.Print({row, 13}, {kWhite}, Left(classroom.catalogue[theme].title, kTitleWidth));
    m.screen.Print({row, 40}, {kLightRed}, Left(holder, kLongestName));
    // A score of 0 stands for a record not yet set, and its column stays blank.
    if (score != 0) m.screen.Print({row, 60}, {kWhite}, Number(score));
  }
  CONTINUE(m);
}

void ResetRecords(Machine& m, Classroom& classroom) {
  if (!CheckAccessCode(m, classroom.settings)) return;
  ShowPage(m, {"", "", "A T T E N T I O N", "  - Vous allez effacer le fichier des records.", "",
               " Pour confirmer l'effacement, écrivez OUI, sinon tapez sur ENTER."_cp, ""});
  if (!TypesYesInFull(m)) return;

  // One default record for each theme of the catalogue, not an empty list, because ShowRecords and
  // CheckRecord index the records by theme.
  SaveRecords(m.files, classroom, std::vector<Record>(classroom.catalogue.size()));
  ShowPage(m, {"", " Fichier effacé"_cp});
  CONTINUE(m);
}

}  // namespace preau::wordquiz
