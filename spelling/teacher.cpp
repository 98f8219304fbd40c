/*
 * Lets the teacher see, print or delete the pupils' result sheets. One loop redraws the numbered
 * list and the menu after each action, until the teacher goes back or no pupil is left. The
 * numbers on the screen are positions in classroom.pupils plus one, so the list drawn and the list
 * searched must be the same. A card is loaded only when its sheet is asked for. Both deletions ask
 * for the access code first, then share one routine that shortens the list before it removes the
 * card files.
 */
#include "spelling/teacher.h"

#include "spelling/listings.h"
#include "spelling/widgets.h"
#include "toolkit/school/access_code.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {
namespace {

// The order is that of the labels in TeacherMenu, because the position chosen in the menu is
// compared with these values.
enum TeacherItem { kShow, kPrint, kDelete, kDeleteAll, kBack };

void ListPupils(Machine& m, const PupilList& pupils) {
  // Number and name take 5 + 16 = 21 of the 25 columns in the pitch, so two columns of pupils end
  // at column 46, left of the menu at column 50.
  constexpr ColumnLayout kLayout{.first = {1, 1}, .rows = 25, .pitch = 25};
  constexpr int kNumberWidth = 5;
  constexpr int kNameWidth = 16;
  for (int i = 0; i < Count(pupils); ++i) {
    m.screen.Print(kLayout.Place(i), kYellowInk, Padded(Number(i + 1), kNumberWidth));
    m.screen.Print(kWhiteInk, Left(pupils[i], kNameWidth));
  }
}

std::optional<std::string> AskWhichPupil(Machine& m, const PupilList& pupils) {
  constexpr EditorRules kNumberRules{
      .longest = 6, .accepted = kDigits, .last_function_key = 0, .dropped_on_entry = 0};
  ShowPage(m, {Cell{15, 50}, Ink{kYellow, kCyan}, " Tapez son numéro."_cp, Cell{17, 50}});
  const auto [key, typed] = EditAnswer(m, kNumberRules);
  // Escape counts as 0, which no pupil has, so it ends in the same beep as a number beyond the
  // list.
  const int number = key == Key::Escape ? 0 : NumberIn(typed);
  if (number >= 1 && number <= Count(pupils)) return pupils[number - 1];
  m.speaker.Beep();
  return std::nullopt;
}

void EndSheet(Machine& m, const Card& card) {
  if (card.results.empty()) ShowPage(m, {kWhiteInk, "", "Aucun résultat"_cp});
  PressAnyKey(m);
}

void ShowSheet(Machine& m, const Card& card) {
  // Twenty results to a screen, or fewer when long titles take two rows.
  constexpr int kLastRow = 22;
  const auto start_page = [&] {
    m.screen.Clear(kRedInk);
    ListCardHeading(m.screen, card, m.clock.Date());
  };
  start_page();
  for (const ResultRecord& result : card.results) {
    // Checked before a result is written, so a card that exactly fills a screen is not followed by
    // an empty page.
    if (m.screen.Cursor().row > kLastRow) {
      PressAnyKey(m);
      start_page();
    }
    ListResult(m.screen, result);
  }
  EndSheet(m, card);
}

void PrintSheet(Machine& m, const Card& card) {
  m.screen.Clear(kRedInk);
  Paper paper;
  ListCardHeading(paper, card, m.clock.Date());
  for (const ResultRecord& result : card.results) ListResult(paper, result);
  if (PrintOrSay(m, kNotices.teacher, paper)) EndSheet(m, card);
}

// The list goes first: whatever happens next, it names no card that is gone.
void Delete(Machine& m, Classroom& classroom, const PupilList& leaving) {
  PupilList staying = classroom.pupils;
  for (const std::string& pupil : leaving) std::erase(staying, pupil);
  SavePupilList(m.files, classroom, staying);
  for (const std::string& pupil : leaving) m.files.Remove(CardFile(pupil));
}

void HandleOneSheet(Machine& m, Classroom& classroom, int item) {
  if (item == kDelete && !CheckAccessCode(m, classroom.settings)) return;
  const std::optional<std::string> pupil = AskWhichPupil(m, classroom.pupils);
  if (!pupil) return;
  if (item == kShow) ShowSheet(m, LoadCard(m.files, CardFile(*pupil)));
  if (item == kPrint) PrintSheet(m, LoadCard(m.files, CardFile(*pupil)));
  if (item == kDelete) Delete(m, classroom, {*pupil});
}

/// Whether the list was emptied.
bool DeleteAll(Machine& m, Classroom& classroom) {
  if (!CheckAccessCode(m, classroom.settings)) return false;
  ShowPage(m, {Ink{kYellow, kMagenta}, Block{10, 47}, " ATTENTION, vous allez détruire"_cp,
               "  TOUTES les fiches des élèves."_cp, "        Confirmez-vous ?       ",
               "  Tapez OUI en toutes lettres, ", "          sinon ENTER.         ", Cell{16, 55}});
  // Small letters count too; a bare ENTER or any other word deletes nothing.
  if (Upper(ReadLine(m)) != "OUI") return false;
  // Passed as a copy, so that the names to delete stay complete even if saving the shortened list
  // changes classroom.pupils.
  Delete(m, classroom, std::vector(classroom.pupils));
  ShowPage(m, {Cell{20, 50}, "Fiches détruites"_cp, kKeyLine});
  return true;
}

}  // namespace

bool CheckAccessCode(Machine& m, const SettingsFile& settings) {
  ShowPage(m, {Ink{kBlue, kBrown}, Block{10, 52}, "     ZONE PROTEGEE      ", " Ecrivez le code d'accès"_cp,
               "     ENTER = Retour     ", Cell{14, 52}});
  return Opens(Upper(ReadHiddenLine(m)), settings.access_code);
}

void TeacherMenu(Machine& m, Classroom& classroom) {
  const Items items = {"   VOIR la fiche d'un élève  "_cp, " IMPRIMER  une fiche d'élève "_cp,
                       " SUPPRIMER une fiche d'élève "_cp, " SUPPRIMER toutes les fiches ",
                       "           RETOUR            "};
  while (!classroom.pupils.empty()) {
    m.screen.Clear(kYellowInk);
    ListPupils(m, classroom.pupils);
    const int item = MenuSelect(m, {items, {2, 50}, {kBlack, kCyan}}).ItemOr(kBack);
    if (item == kBack) return;
    if (item != kDeleteAll) {
      HandleOneSheet(m, classroom, item);
    } else if (DeleteAll(m, classroom)) {
      // DeleteAll has shown its own message, so the one below is passed over. That one serves a
      // class that was empty from the start or was emptied one sheet at a time.
      return;
    }
  }
  ShowPage(m, {Cleared{kYellowInk}, " LISTE VIDE", kKeyLine});
}

}  // namespace preau::spelling
