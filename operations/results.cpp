/*
 * Lets anyone look at the pupils' results, and changes the list once the access code has been
 * given. RESULTAT loops over its menu, and each action answers with a Next that says whether to
 * show the menu again or go back to the main one. The actions load the list from the file
 * themselves, so a deletion or reset is seen by the next one.
 */
#include "operations/results.h"

#include <algorithm>

#include "operations/pupils.h"
#include "operations/widgets.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/page.h"

namespace preau::operations {
namespace {

enum ResultsItem { kView, kChangeList, kLeave };
enum ListItem { kDelete, kReset, kBack };
// MainMenu travels up through ChangeList and ends the loop in RESULTAT; SameMenu makes the calling
// menu draw itself again.
enum class Next { SameMenu, MainMenu };

constexpr Cell kMenuOrigin{5, 20};
// A wider chooser would run into the results sheet.
constexpr int kLongestShownName = 26;

std::string ShownName(const Pupil& pupil) { return Left(pupil.name, kLongestShownName); }

// One key decides: 'o' or 'O' agrees, and any other key refuses.
bool Confirms(Machine& m) { return Upper(CharacterOf(m.keyboard.Wait())) == 'O'; }

Next SayListIsEmpty(Machine& m) {
  ShowPage(m, {Cleared{{kWhite}}, Cell{10, 30}, "LA LISTE EST VIDE."});
  m.speaker.Beep();
  m.keyboard.Wait();
  return Next::MainMenu;
}

// Names are listed in the order of pupils, so the chosen item is also the index in that vector.
// Two names cut to the same 26 letters still lead to different pupils.
Choice ChoosePupil(Machine& m, const std::vector<Pupil>& pupils, Colour frame, int selected = 0) {
  Items names;
  for (const Pupil& pupil : pupils) names.push_back(ShownName(pupil));
  return AskMenu(m, {.items = names, .origin = {4, 5}, .frame = frame}, selected);
}

void ShowScore(Machine& m, const Pupil& pupil, int record) {
  const std::string score = "Score de " + ShownName(pupil) + " :" + Number(pupil.score);
  const std::string best = "  Record =" + Number(record);
  constexpr int kUsualColumn = 35;
  // A long name takes the place of the chooser's instruction.
  const int col = std::min(kUsualColumn, m.screen.Width() + 1 - Length(score + best));
  // At its usual place the score leaves the instruction standing, so the row is erased only when
  // the text has to start further left.
  if (col < kUsualColumn) EFFACE(m, FullRows(1, 1), {kWhite});
  ShowPage(m, {Cell{1, col}, Ink{kLightMagenta}, Unended{score}, Ink{kLightRed}, Unended{best}});
}

void ShowSheet(Machine& m, const Pupil& pupil, int record) {
  m.draw.Box({{280, 28}, {609, 465}}, kWhite);
  ShowScore(m, pupil, record);
  ShowPage(m, {Cell{3, 40}, Ink{kWhite}, "ADDI.    SOUS.    MULT.    DIVI.", Cell{29, 1}, Ink{kGrey},
               "Les nombres représentent le niveau"_cp, Unended{"de la  vitesse  de calcul  atteint."}});
  constexpr ColumnLayout kLayout{.first = {4, 41}, .rows = kKindsPerSign, .pitch = 9};
  for (int kind = 0; kind < kKindCount; ++kind) {
    const int level = pupil.levels[kind];
    const bool worked = level != kNeverWorked;
    m.screen.Print(kLayout.Place(kind), {worked ? kWhite : kLightGreen}, worked ? Number(level) : " -");
  }
}

Next ViewResults(Machine& m, int record) {
  const std::vector<Pupil> pupils = LoadPupils(m.files);
  if (pupils.empty()) return SayListIsEmpty(m);
  // selected outlives each turn, so after a sheet the chooser opens again on the pupil just seen.
  // The list is read once, since nothing here changes it.
  for (int selected = 0;;) {
    ShowPage(m, {Cleared{{kWhite}}, "Choisissez l'élève et validez."_cp, "        (ESC=Retour)"});
    const Choice choice = ChoosePupil(m, pupils, kLightRed, selected);
    if (choice.Escaped()) return Next::SameMenu;
    selected = choice.item;
    ShowSheet(m, pupils[selected], record);
    m.keyboard.Wait();
  }
}

Next DeletePupil(Machine& m) {
  std::vector<Pupil> pupils = LoadPupils(m.files);
  if (pupils.empty()) return SayListIsEmpty(m);
  ShowPage(m, {Cleared{{kWhite}}, "Choisissez le nom à supprimer et validez."_cp, "            (ESC=Retour)"});
  const Choice choice = ChoosePupil(m, pupils, kLightMagenta);
  if (choice.Escaped()) return Next::SameMenu;

  const std::vector<std::string> lines =
      Wrap("Effacement des résultats de "_cp + ShownName(pupils[choice.item]), 41);
  // Starts high enough for the last line to fall on row 10, just above the question on row 11: two
  // lines take rows 9 and 10.
  for (int row = 11 - Count(lines); const std::string& line : lines) m.screen.Print({row++, 40}, {kYellow}, line);
  m.screen.Print({11, 50}, "Confirmez O/N");
  // The file is written only after a yes; the index is still good because pupils has not changed
  // since the choice.
  if (Confirms(m)) {
    pupils.erase(pupils.begin() + choice.item);
    SavePupils(m.files, pupils);
  }
  return Next::SameMenu;
}

Next ResetList(Machine& m, Settings& settings) {
  m.speaker.Beep();
  m.screen.Print({12, 8}, {kYellow}, "ATTENTION, vous allez effacer TOUS les résultats. Confirmez O/N."_cp);
  if (!Confirms(m)) return Next::SameMenu;
  // A list that reads well goes for good. A damaged one does not stop the reset, and is kept aside.
  try {
    // The list itself is dropped: the call is made only to find out whether reading fails. A
    // RunFailure is reported and the reset goes on.
    LoadPupils(m.files);
  } catch (const RunFailure& failure) {
    m.Report(failure);
  }
  SavePupils(m.files, {});
  // The record goes back to 0 with the scores; otherwise it would outlast the results it came
  // from.
  SetRecord(m.files, settings, 0);
  m.screen.Print({15, 26}, "LA LISTE EST REMISE A ZERO.");
  m.keyboard.Wait();
  return Next::MainMenu;
}

Next ChangeList(Machine& m, Settings& settings) {
  // The code is asked once on entering this menu, not before each change made from it.
  if (!CheckAccessCode(m, settings.access_code)) return Next::SameMenu;
  const Items items = {" Supprimer UN NOM d'élève..."_cp, " Remettre la liste à ZERO ..."_cp, " Retour "};
  while (true) {
    m.screen.Clear();
    const int item = AskMenu(m, {items, kMenuOrigin, " MODIFIER LA LISTE", kLightGreen}).ItemOr(kBack);
    if (item == kBack) return Next::SameMenu;
    // A finished reset or an empty list leads out to the main menu. A deletion, done or refused,
    // stays in this menu.
    if ((item == kDelete ? DeletePupil(m) : ResetList(m, settings)) == Next::MainMenu) return Next::MainMenu;
  }
}

}  // namespace

void RESULTAT(Machine& m, Settings& settings) {
  const Items items = {" VOIR les résultats ... "_cp, " MODIFIER la liste des élèves ..."_cp,
                       " Retour au début "_cp};
  for (Next next = Next::SameMenu; next == Next::SameMenu;) {
    m.screen.Clear();
    // Escape is treated as the return line.
    const int item = AskMenu(m, {items, kMenuOrigin, " RESULTATS "}).ItemOr(kLeave);
    if (item == kLeave) return;
    next = item == kView ? ViewResults(m, settings.record) : ChangeList(m, settings);
  }
}

}  // namespace preau::operations
