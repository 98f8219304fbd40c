/*
 * Runs the teacher's screens: a menu from which cards are shown, printed or deleted and the code
 * is changed. `TeacherMenu` repeats `RunOneEntry` for as long as the chosen action returns
 * `Next::TeacherMenu`. Changes to the register go through `SetPupils` and `SetAccessCode`, which
 * write the file before the shared `RegisterFile`, whereas cards are loaded from their own files
 * when they are needed.
 */
#include "dictation/teacher.h"

#include "dictation/listings.h"
#include "dictation/widgets.h"
#include "toolkit/school/access_code.h"
#include "toolkit/school/names.h"
#include "toolkit/widgets/page.h"

namespace preau::dictation {
namespace {

// The values are the positions of the entries in `RunOneEntry`; reorder both together.
enum TeacherItem { kShowCard, kPrintAll, kDeleteOne, kDeleteAll, kChangeCode, kBack };

// What an action asks for when it ends: another round of the loop in `TeacherMenu`, or its end.
enum class Next { TeacherMenu, MainMenu };

// The column also limits the code: on a screen of 80 columns, 80 - 38 leaves 42 characters.
constexpr Cell kCodeField{12, 38};
/// Typing stops before the edge of the screen: a longer code could be set, but never entered.
constexpr int kLongestCode = kScreenColumns - kCodeField.col;

/// Whether the second of two entries was chosen.
bool ChoosesSecond(Machine& m, const Items& items, Cell first_item, Colour colour) {
  // A menu left without a choice counts as its first entry, so the entry that acts must come
  // second.
  return MenuSelect(m, {items, first_item, {colour}, kLightGreen}).ItemOr(0) == 1;
}

// " N O N " comes first, so leaving the menu refuses.
bool Confirms(Machine& m, Cell first_item, Colour colour) {
  return ChoosesSecond(m, {" N O N ", " O U I "}, first_item, colour);
}

bool PrinterIsReady(Machine& m, std::string_view question) {
  ShowPage(m, {Cleared{{kWhite}}, question});
  return m.keyboard.Wait() != Key::Escape;
}

void SayListIsEmpty(Machine& m) {
  m.speaker.Beep();
  ShowPage(
      m, {Cell{10, 35}, Ink{kWhite}, "Liste Vide", Framed{{Cols{30, 50}, Rows{8, 12}}, {kYellow}, Frame::Double}});
  PressAnyKey(m);
}

void ShowRecords(Machine& m, const PupilCard& card) {
  constexpr int kRecordsPerScreen = 20;
  const auto start_screen = [&] { ShowPage(m, {Cleared{{kWhite}}, card.pupil.name, Ink{kGrey}}); };
  start_screen();
  for (int listed = 1; const ResultRecord& record : card.records) {
    ListRecord(m.screen, record);
    // The counter is tested before it goes up, so it is still the number of the record just
    // listed: 45 records pause after 20 and 40, then once more at the end.
    if (listed++ % kRecordsPerScreen != 0) continue;
    PressAnyKey(m);
    start_screen();
  }
  PressAnyKey(m);
}

void ShowCategories(Machine& m, const PupilCard& card) {
  ShowPage(m, {Cleared{{kYellow}}, "Nombre d'erreurs classées par sortes de difficultés:"_cp,
               "====================================================", ""});
  ListCategories(m.screen, card);
  ShowPage(m, {"", Ink{kCyan}, Repeat('=', 67),
               "REMARQUE:", "    Si un exercice de révision a été terminé, le nombre"_cp,
               "    d'erreurs a été remis à zéro avant la révision."_cp});
}

// Shows the records, then the error counts, and offers to print. " Retour " goes back to the
// teacher's menu, but Escape at the printer question goes to the main menu.
Next ShowPupilCard(Machine& m, const Pupil& pupil) {
  const PupilCard card = LoadPupilCard(m.files, pupil);
  ShowRecords(m, card);
  ShowCategories(m, card);
  if (!ChoosesSecond(m, {" Retour ", " Imprimer cette fiche "}, {22, 50}, kGrey)) return Next::TeacherMenu;
  if (!PrinterIsReady(m, "Vérifiez que votre imprimante est bien prête. (ESC pour retour)"_cp)) {
    return Next::MainMenu;
  }

  Paper paper;
  PrintCardBody(paper, pupil.name, card);
  PrintOrSay(m, kNotices.teacher, paper);
  return Next::TeacherMenu;
}

Next PrintAllCards(Machine& m, const RegisterFile& school) {
  if (!PrinterIsReady(m, "Vérifiez que votre imprimante est bien prête.(ESC pour retour)"_cp)) {
    return Next::MainMenu;
  }

  Paper paper;
  // The cards are gathered on one `Paper` and sent together, so a printing problem is met once and
  // not for each pupil.
  for (const Pupil& pupil : school.pupils) {
    paper.PrintLine(pupil.name);
    PrintCardBody(paper, pupil.name, LoadPupilCard(m.files, pupil));
    paper.PrintLine(Repeat('-', 75));
  }
  PrintOrSay(m, kNotices.teacher, paper);
  return Next::TeacherMenu;
}

bool ConfirmsDeletion(Machine& m, const Pupil& pupil) {
  // The question is wrapped at 46 columns because the menu of `Confirms` stands at column 50 of
  // the same rows.
  constexpr int kRoomBesideMenu = 46;
  m.speaker.Beep();
  ShowPage(m, {Blanked{FullRows(23, 23), {kGrey}}, Cell{22, 1}, Blinking(kWhite), "ATTENTION...", Ink{kGrey}});
  for (const std::string& line : Wrap("Confirmez-vous la suppression de " + pupil.name + "?", kRoomBesideMenu)) {
    m.screen.PrintLine(line);
  }
  return Confirms(m, {22, 50}, kGrey);
}

Next DeletePupil(Machine& m, RegisterFile& school, int index) {
  // A copy, because `SetPupils` replaces the vector that `index` points into while the file base
  // is still needed for `Remove`.
  const Pupil leaving = school.pupils[index];
  if (!ConfirmsDeletion(m, leaving)) return Next::TeacherMenu;

  // The list goes first: whatever happens next, it names no card that is gone.
  std::vector<Pupil> staying = school.pupils;
  staying.erase(staying.begin() + index);
  SetPupils(m.files, school, staying);
  m.files.Remove(CardFile(leaving.file_base));
  // The main menu follows in both cases, so the teacher's menu does not go on with an empty list.
  if (staying.empty()) SayListIsEmpty(m);
  return Next::MainMenu;
}

// Asks twice, by menu and then by a word typed in full, before the register is emptied.
Next DeleteAllPupils(Machine& m, RegisterFile& school) {
  ShowPage(m, {Cleared{Blinking(kWhite)}, Block{5, 32}, "A T T E N T I O N", "=================", Ink{kGrey},
               Cell{8, 16}, "Vous allez effacer TOUTES les fiches des élèves."_cp, Cell{10, 33}, "Confirmez-vous?",
               Framed{{Cols{12, 68}, Rows{7, 11}}, {kWhite}}});
  if (!Confirms(m, {13, 37}, kWhite)) return Next::MainMenu;

  ShowPage(m, {Cell{17, 17}, Blinking(kWhite), "Etes-vous vraiment sûr de TOUT vouloir effacer?"_cp, Cell{18, 13},
               Ink{kGrey}, "Ecrivez OUI en toutes lettres (sinon, tapez sur ENTER) ",
               Framed{{Cols{10, 70}, Rows{16, 19}}, {kYellow}, Frame::Double}, Cell{21, 39}});
  if (TypesYesInFull(m)) {
    SetPupils(m.files, school, {});
    // Goes by the files in the folder and not by the register, which is already empty here.
    for (const std::string& card : m.files.List(kEveryCard)) m.files.Remove(card);
  }
  return Next::MainMenu;
}

Next ChangeCode(Machine& m, RegisterFile& school) {
  ShowPage(m, {Cleared{{kGrey}}, "Ecrivez votre nouveau code:      (ENTER = retour)"});
  const std::string code = Left(ReadHiddenLine(m, kGrey), kLongestCode);
  // An empty line or a refused code goes back to the teacher's menu with the register unchanged.
  if (code.empty() || !AcceptText(m, kNotices, code)) return Next::TeacherMenu;
  SetAccessCode(m.files, school, code);
  PressAnyKey(m);
  return Next::MainMenu;
}

Choice AskWhichPupil(Machine& m, const RegisterFile& school) {
  ShowPage(m, {Cleared{{kGrey}}, Cell{23, 1}, Blinking(kWhite), Unended{"Lequel?"}, Ink{kGrey},
               Unended{"  Touches  ↓  ↑  →  ←  "_cp}, "  Home   End   -  (ESC pour retour)"});
  // The pupils are offered by file base. `FileBases` keeps their order, so the chosen item is also
  // an index into `school.pupils`.
  return ChoosePupil(m, school.FileBases());
}

Next RunOneEntry(Machine& m, RegisterFile& school) {
  ShowPage(m, {Cleared{{kYellow}}, "FICHIER DES ELEVES:", "==================="});
  const Items items = {" Voir la fiche d'un élève "_cp, " Imprimer toutes les fiches ", " Supprimer un nom ",
                       " Supprimer TOUS les noms ",     " Changer le code secret ",     " Retour "};
  // Escape counts as " Retour ".
  const int item = MenuSelect(m, {items, {6, 10}, {kGrey}, kYellow, Frame::Double}).ItemOr(kBack);
  switch (item) {
    case kPrintAll: return PrintAllCards(m, school);
    case kDeleteAll: return DeleteAllPupils(m, school);
    case kChangeCode: return ChangeCode(m, school);
    case kBack: return Next::MainMenu;
    // The two entries left, showing a card and deleting a name, first need a pupil.
    default: break;
  }
  const Choice pupil = AskWhichPupil(m, school);
  if (pupil.Escaped()) return Next::MainMenu;
  return item == kShowCard ? ShowPupilCard(m, school.pupils[pupil.item]) : DeletePupil(m, school, pupil.item);
}

}  // namespace

bool CheckAccessCode(Machine& m, const AccessCode& access_codes) {
  ShowPage(m, {Cleared{Blinking(kWhite)}, " Accès réservé au maître."_cp, "", Ink{kGrey},
               " (Le code est dans la documentation jointe à la disquette.)"_cp, Cell{10, 27}, Ink{kYellow},
               " Ecrivez le code d'accès :"_cp, kCodeField, Ink{kGrey}});
  // The entry is put in capitals before it is compared, so the case in which it is typed makes no
  // difference.
  const std::string typed = Upper(ReadHiddenLine(m, kGrey));
  if (Opens(typed, access_codes)) return true;

  m.speaker.Beep();
  m.screen.PrintLine("Mauvais code.");
  PressAnyKey(m);
  return false;
}

void TeacherMenu(Machine& m, RegisterFile& school) {
  // Tested once, on the way in. The deletions that change the list lead to the main menu, so
  // `AskWhichPupil` has at least one pupil to offer.
  if (school.pupils.empty()) {
    m.screen.Clear({kYellow});
    return SayListIsEmpty(m);
  }
  for (Next next = Next::TeacherMenu; next == Next::TeacherMenu;) next = RunOneEntry(m, school);
}

}  // namespace preau::dictation
