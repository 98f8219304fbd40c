/*
 * Runs the teacher's screens as one menu inside another, over the pupil file. No list is kept
 * between screens: it is read from the file when it is shown or changed, and a change is saved at
 * once, so what is displayed follows the file. The access code is asked each time the changes are
 * chosen, while the results need none. Leaving the changes leads back to the teacher's menu.
 */
#include "storyindex/teacher.h"

#include "storyindex/menu.h"
#include "storyindex/pupils.h"
#include "toolkit/school/access_code.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/page.h"

namespace preau::storyindex {
namespace {

// The values are ranks in the menu's items, so both enumerations must keep the order of the texts
// shown. The last value also stands for a menu left without a choice.
enum TeacherItem { kResults, kChanges, kLeave };
enum ChangeItem { kDeleteOne, kEraseAll, kBack };

void ListPupils(Machine& m, const std::vector<Pupil>& pupils) {
  constexpr ColumnLayout kLayout{.first = {3, 2}, .rows = 20, .pitch = 40};
  // Places run down 20 rows and then 40 columns to the right: the 25th pupil, i = 24, lands on row
  // 7, column 42, beside the 5th.
  for (int i = 0; i < Count(pupils); ++i) {
    const Cell at = kLayout.Place(i);
    m.screen.Print(at, {kLightGreen}, Number(i + 1));
    // Cut to 15 letters, as the points start 16 columns after the name.
    m.screen.Print(at.Right(4), {kYellow}, Left(pupils[i].name, 15));
    m.screen.Print(at.Right(20), {kWhite}, Number(pupils[i].points));
    m.screen.Print(at.Right(30), {kLightMagenta}, Number(Count(pupils[i].done)));
    m.screen.Print(at.Right(37), "║"_cp);
  }
}

/// Whether there was anybody to show.
bool ShowResults(Machine& m) {
  m.screen.Clear();
  const std::vector<Pupil> pupils = LoadPupilList(m.files);
  if (pupils.empty()) {
    m.screen.Print("Liste vide.");
    PressAnyKey(m);
    return false;
  }
  ShowPage(m, {Unended{" RESULTATS :"}, Ink{kYellow}, Unended{"     ( Nom"}, Ink{kWhite},
               Unended{"   Nombre de points obtenus "}, Ink{kLightMagenta}, "    Nombre de textes faits )"});
  ListPupils(m, pupils);
  PressAnyKey(m, {25, 1});
  return true;
}

bool CheckAccessCode(Machine& m, const Settings& settings) {
  m.screen.PrintLine({15, 5}, {kWhite},
                     "Ecrivez le code d'accès.                               (ENTER pour retour)"_cp);
  const std::string typed = ReadHiddenLine(m);
  if (Opens(typed, settings.access_codes)) return true;
  // An empty line is the way back and stays silent; a beep marks a wrong code.
  if (!typed.empty()) m.speaker.Beep();
  return false;
}

/// A rank in the list, asked again until it is one; nothing for 0 or an empty line.
std::optional<int> AskWhichPupil(Machine& m, int count) {
  constexpr Cell kQuestion{26, 40};
  EFFACE(m, {Cols{kQuestion.col, 80}, Rows{kQuestion.row, kQuestion.row}}, {kWhite});
  m.screen.Print(kQuestion, "  Tapez son numéro (ENTER = Retour)"_cp);
  const int number = ReadNumber(m, 0, count);
  if (number == 0) return std::nullopt;
  // Pupils are numbered from 1 on the screen and from 0 in the list: typing 3 gives 2.
  return number - 1;
}

void EraseList(Machine& m) {
  ShowPage(m, {Blanked{{Cols{1, 75}, Rows{23, 25}}, {kWhite}}, Cell{23, 2}, Unended{"ATTENTION : "},
               "Vous allez effacer toute la liste.",
               Unended{" Le souhaitez-vous vraiment ? Si oui, tapez OUI, sinon tapez sur ENTER."}});
  // Saving an empty list is what erases it; any other answer leaves the file untouched.
  if (TypesYesInFull(m)) SavePupilList(m.files, {});
}

/// Whether a pupil was deleted.
bool DeletePupil(Machine& m) {
  std::vector<Pupil> pupils = LoadPupilList(m.files);
  // The upper limit is the length of the list just read, so the rank fits the list that is erased
  // from and saved below.
  const std::optional<int> leaving = AskWhichPupil(m, Count(pupils));
  if (!leaving) return false;
  pupils.erase(pupils.begin() + *leaving);
  SavePupilList(m.files, pupils);
  return true;
}

// Nobody can play while the list is unreadable: the teacher must still get as far as erasing it.
void ShowListToChange(Machine& m) {
  m.screen.Clear({kWhite});
  try {
    ListPupils(m, LoadPupilList(m.files));
  } catch (const RunFailure& failure) {
    m.Report(failure);
    m.screen.Print("Liste illisible.");
  }
}

void ChangeList(Machine& m) {
  const Menu menu{
      .items = {"  Supprimer un nom d'élève... "_cp, "  Effacer  toute  la liste...", "        R E T O U R"},
      .origin = {25, 5},
      .width = 30,
      .colour = kCyan,
      .highlight = kWhite};
  while (true) {
    ShowListToChange(m);
    const int item = MenuSelect(m, menu).ItemOr(kBack);
    if (item == kEraseAll) EraseList(m);
    // Only a deletion goes round again, to show the list with its new ranks. Erasing, a deletion
    // called off and the way back all return to the teacher's menu.
    if (item != kDeleteOne || !DeletePupil(m)) return;
  }
}

}  // namespace

void TeacherMenu(Machine& m, const Settings& settings) {
  const Menu menu{
      .items = {"      Voir les résultats..."_cp, " Modifier la liste des élèves... "_cp, "        R E T O U R"},
      .origin = {5, 10},
      .width = 34,
      .step = 2,
      .colour = kLightGreen,
      .highlight = kWhite};
  while (true) {
    ShowPage(m, {Cleared{{kLightRed}}, "RESULTATS :"});
    // Keys still waiting are dropped, so that they do not choose an item of the menu about to
    // open.
    m.keyboard.Drop();
    m.draw.Box({{64, 80}, {352, 200}}, kGreen);
    switch (MenuSelect(m, menu).ItemOr(kLeave)) {
      case kResults:
        // With nobody to show, the teacher's menu closes too, after the key that ends the message.
        if (!ShowResults(m)) return;
        break;
      case kChanges:
        if (CheckAccessCode(m, settings)) ChangeList(m);
        break;
      default: return;
    }
  }
}

}  // namespace preau::storyindex
