/*
 * Shows the pupils' levels and lets the list be shortened. TeacherMenu leads to the results
 * directly, but to the editing menu only through CheckAccessCode. Both deletions hand a new list
 * to SavePupilList, and ShowPupilList draws the names for the results as well as for deleting. The
 * numbers it prints are the ones DeletePupil reads back.
 */
#include "cabinet/teacher.h"

#include "cabinet/menu.h"
#include "toolkit/school/access_code.h"
#include "toolkit/widgets/page.h"

namespace preau::cabinet {
namespace {

// In both enums the values are positions in the item list of the matching menu.
enum TeacherItem { kSeeResults, kEditList, kLeave };
enum EditItem { kDeleteOne, kDeleteAll, kLeaveList };

constexpr std::string_view kTitle = " Votre Choix ?";
constexpr const char* kBack = "            R E T O U R             ";

/// The columns of the pupil list.
struct ListLayout {
  int rows;
  int width;
  /// From the start of a column to the rule that closes it.
  int rule;
};

// Two columns of 40 fill an 80-column screen and hold 40 names in rows 3 to 22.
constexpr ListLayout kFullHeight{.rows = 20, .width = 40, .rule = 37};
/// Three narrow columns hold a full class and leave the foot of the screen to the list's menu.
constexpr ListLayout kAboveMenu{.rows = 16, .width = 26, .rule = 24};

void ShowPupilList(Machine& m, const std::vector<Pupil>& pupils, const ListLayout& layout = kFullHeight) {
  for (int i = 0; i < Count(pupils); ++i) {
    // Names run down a column before going on to the next. At full height index 21 gives row 3 + 1
    // = 4 and column 2 + 40 = 42.
    const Cell at{3 + i % layout.rows, 2 + i / layout.rows * layout.width};
    m.screen.Print(at, {kLightGreen}, Number(i + 1));
    // Fifteen characters from offset 4 end at offset 18, which leaves a gap before the level at
    // offset 20.
    m.screen.Print(at.Right(4), {kYellow}, Left(pupils[i].name, 15));
    m.screen.Print(at.Right(20), {kWhite}, Number(pupils[i].level));
    m.screen.Print(at.Right(layout.rule), "║"_cp);
  }
}

void ShowResults(Machine& m, const std::vector<Pupil>& pupils) {
  ShowPage(m, {Cleared{{kLightRed}}, Unended{" RESULTATS :"}, Ink{kYellow}, Unended{"     ( Nom"}, Ink{kWhite},
               "   Niveau atteint)"});
  if (pupils.empty()) m.screen.Print("...Liste vide.");
  ShowPupilList(m, pupils);
  m.screen.Print({25, 1}, " Appuyez sur une touche ...");
  m.keyboard.Wait();
}

bool CheckAccessCode(Machine& m, const Classroom& classroom) {
  ShowPage(m, {Cell{22, 5}, "Ecrivez le code d'accès  (ENTER pour retour)"_cp});
  const std::string typed = ReadHiddenLine(m);
  // An empty line means return, so it brings no beep and no message about a wrong code.
  if (typed.empty()) return false;
  if (Opens(typed, classroom.access_codes)) {
    EFFACE(m, FullRows(22, 23), {kWhite});
    return true;
  }
  m.screen.Print({kYellow}, " MAUVAIS CODE ");
  m.speaker.Beep();
  DELAI(m, kGlance);
  return false;
}

/// False when the teacher names nobody.
bool DeletePupil(Machine& m, Classroom& classroom) {
  m.screen.Clear({kWhite});
  ShowPupilList(m, classroom.pupils);
  ShowPage(m, {Cell{23, 5}, "Tapez le numéro du nom à supprimer (0 = Retour)"_cp});
  const int number = ReadNumber(m, 0, Count(classroom.pupils));
  if (number == 0) return false;
  std::vector<Pupil> pupils = classroom.pupils;
  // The screen counts from 1 and the vector from 0: number 2 erases begin() + 1.
  pupils.erase(pupils.begin() + number - 1);
  SavePupilList(m.files, classroom, pupils);
  m.screen.Clear();
  // Up to 16 names fit in one full-height column, rows 3 to 18, above the menu that comes back at
  // row 20. With more, the three-column layout keeps to those same rows.
  ShowPupilList(m, pupils, Count(pupils) > kAboveMenu.rows ? kAboveMenu : kFullHeight);
  return true;
}

void DeleteAllPupils(Machine& m, Classroom& classroom) {
  ShowPage(m, {Cleared{{kWhite}}, Cell{10, 23}, Unended{"ATTENTION : "}, Ink{kLightRed},
               "Vous allez effacer toute la liste.", "",
               " Le souhaitez-vous vraiment ? Si oui, tapez OUI, sinon tapez sur ENTER."});
  if (TypesYesInFull(m)) SavePupilList(m.files, classroom, {});
}

void EditPupilList(Machine& m, Classroom& classroom) {
  const Menu menu{
      .items = {"      Supprimer un nom d'élève      "_cp, "      Effacer  toute  la liste      ", kBack},
      .origin = {20, 7},
      .frame = kLightGreen,
      .text = kYellow,
      .title = kTitle};
  while (true) {
    const int item = MenuSelect(m, menu).ItemOr(kLeaveList);
    if (item == kDeleteAll) DeleteAllPupils(m, classroom);
    // The menu comes back only after a pupil was deleted. Deleting everyone, choosing the return
    // item or naming nobody ends the editing.
    if (item != kDeleteOne || !DeletePupil(m, classroom)) return;
  }
}

}  // namespace

void TeacherMenu(Machine& m, Classroom& classroom) {
  m.screen.Clear();
  const Menu menu{
      .items = {"        Voir les résultats ...      "_cp, "   Modifier la liste des élèves...  "_cp, kBack},
      .origin = {10, 22},
      .frame = kYellow,
      .text = kWhite,
      .title = kTitle};
  const int item = MenuSelect(m, menu).ItemOr(kLeave);
  if (item == kSeeResults) ShowResults(m, classroom.pupils);
  // The code is asked for only when editing was chosen, and a refusal leaves the menu.
  if (item == kEditList && CheckAccessCode(m, classroom)) EditPupilList(m, classroom);
}

}  // namespace preau::cabinet
