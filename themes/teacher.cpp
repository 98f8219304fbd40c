/*
 * Runs the teacher's menu as a loop: a pass draws the menu afresh, serves one choice and learns
 * from the returned Next whether to come round again or hand back to the caller. Viewing and
 * printing get the pupil list as const; only the editing branch gets the Classroom itself, and it
 * asks for the access code first. Deleting a name and clearing the list both go through
 * SavePupilList, which is given the whole list as it should become.
 */
#include "themes/teacher.h"

#include <algorithm>

#include "themes/catalogue.h"
#include "themes/status.h"
#include "toolkit/school/access_code.h"

namespace preau::themes {
namespace {

// The values are positions in the menu of ServeTeacher, counted from 0, so the texts there must
// keep this order.
enum TeacherItem { kResults, kPrint, kEditList, kBack };
enum ListItem { kDeleteOne, kDeleteAll };
enum class Next { TeacherMenu, MainMenu };

/// As much of a name as a column of the chooser holds.
std::string ListedName(const Pupil& pupil) { return Left(pupil.name, 27); }

void SayListIsEmpty(Machine& m) {
  m.screen.Clear(kYellowInk);
  m.speaker.Beep();
  ShowPage(m, {"", Blinking(kYellow, kBlue), " LISTE VIDE "});
  m.keyboard.Pause();
}

// Gives a position in the list, counted from 0, because the names are pushed in list order;
// callers use it directly as an index.
std::optional<int> AskWhichPupil(Machine& m, const PupilList& pupils, std::string_view question) {
  ShowPage(m, {Cleared{kYellowInk}, question, Cell{25, 10}, kPlainInk, " ESC = RETOUR "});
  Items names;
  for (const Pupil& pupil : pupils) names.push_back("  " + ListedName(pupil) + "  ");
  return ChooseInColumns(m, names).Item();
}

// Asks for the status of every theme, so one without a slot gets a line too. Theme 1 stands on row
// 3 and theme 20 on row 22.
void ShowStatuses(Machine& m, const Pupil& pupil) {
  ShowPage(m, {Cleared{kRedInk}, " RESULTATS de " + pupil.name});
  for (int theme = 1; theme <= kThemeCount; ++theme) {
    const StatusLook look = LookOf(pupil.StatusOf(theme));
    m.screen.Print({theme + 2, 12}, kYellowInk, EntryOf(theme).title);
    m.screen.Print({theme + 2, 40}, look.ink, look.on_screen);
  }
  AwaitPrompt(m, PressAnyKey(kCyan));
}

Next BrowseResults(Machine& m, const PupilList& pupils) {
  if (pupils.empty()) {
    SayListIsEmpty(m);
    return Next::MainMenu;
  }
  while (const auto pupil = AskWhichPupil(m, pupils, " RESULTATS de quel élève ? "_cp))
    ShowStatuses(m, pupils[*pupil]);
  return Next::TeacherMenu;
}

// Unlike the screen, the paper lists only the themes in the pupil's slots, in the order of the
// slots.
Paper ClassListing(const std::string& date, const PupilList& pupils) {
  Paper paper;
  paper.PrintLine("B  R  U  Z             RESULTATS DU " + date);
  paper.PrintLine("==========");
  for (const Pupil& pupil : pupils) {
    paper.PrintLine(pupil.name);
    for (const auto [theme, status] : pupil.slots) {
      paper.Tab(10);
      paper.Print(EntryOf(theme).title);
      // A started theme gets no tab, or its line would be filled with blanks up to column 50.
      if (status != ThemeStatus::Started) paper.Tab(50);
      paper.PrintLine(LookOf(status).on_paper);
    }
    paper.PrintLine(Repeat('-', 80));
  }
  return paper;
}

Next PrintResults(Machine& m, const PupilList& pupils) {
  ShowPage(m, {Cleared{kPlainInk}, Cell{5, 13}, Blinking(kYellow),
               " Branchez votre imprimante et appuyez sur une touche."});
  m.keyboard.Pause();
  ShowPage(m, {kPlainInk, "", " IMPRESSION  EN  COURS ..."});
  if (PrintOrSay(m, kNotices.teacher, ClassListing(m.clock.Date(), pupils))) DELAI(m, kGlance);
  return Next::TeacherMenu;
}

bool CheckAccessCode(Machine& m, const SettingsFile& settings) {
  m.screen.Print({22, 5}, {kBlack, kRed}, " Ecrivez le code d'accès  (ENTER = retour) "_cp);
  const std::string typed = ReadHiddenLine(m);
  const bool opens = Opens(typed, settings.access_codes);
  if (!opens && !typed.empty()) m.speaker.Beep();
  return opens;
}

bool ConfirmDeletion(Machine& m, const Pupil& pupil) {
  m.speaker.Beep();
  // Printed before the menu, whose column is read off the cursor: 34 characters, the name and "? "
  // from column 2 end at column 38 plus the length of the name. E23 gives 41, so the menu keeps
  // column 50; 27 letters give 65.
  m.screen.Print({25, 2}, {kRed, kCyan}, " Confirmez-vous la suppression de " + ListedName(pupil) + "? ");
  // A long name pushes the menu to the right.
  const Cell first{24, std::max(50, m.screen.Cursor().col)};
  return SelectItem(m, {{"  N  O  N   ", "  O  U  I   "}, first, kPlainInk}) == 1;
}

void DeletePupils(Machine& m, Classroom& classroom) {
  if (classroom.pupils.empty()) return SayListIsEmpty(m);
  while (!classroom.pupils.empty()) {
    const auto pupil = AskWhichPupil(m, classroom.pupils, " Quel nom voulez-vous supprimer ? ");
    if (!pupil || !ConfirmDeletion(m, classroom.pupils[*pupil])) return;
    // The name is removed from a copy. The loop and the next chooser read classroom.pupils again,
    // so they follow what SavePupilList made of it.
    PupilList staying = classroom.pupils;
    staying.erase(staying.begin() + *pupil);
    SavePupilList(m.files, classroom, staying);
  }
}

void ClearList(Machine& m, Classroom& classroom) {
  ShowPage(m, {Blanked{{Cols{1, 75}, Rows{22, 24}}, kPlainInk}, Cell{23, 2}, Blinking(kWhite, kBlue),
               Unended{"ATTENTION :"}, kPlainInk, " vous allez effacer toute la liste.",
               Unended{" Le souhaitez-vous vraiment ? Si oui, tapez OUI, sinon tapez sur ENTER."}});
  if (TypesYesInFull(m)) SavePupilList(m.files, classroom, {});
}

Next EditList(Machine& m, Classroom& classroom) {
  // A refused code leads to the main menu. After an edit the teacher's menu returns, and the code
  // is asked again for the next edit.
  if (!CheckAccessCode(m, classroom.settings)) return Next::MainMenu;
  ShowPage(m, {Cleared{kPlainInk}, " MODIFICATION DE LA LISTE DES ELEVES "});
  const Items items = {"  Supprimer un nom d'élève  "_cp, "  Effacer  toute  la liste  ",
                       "        R E T O U R           "};
  switch (SelectItem(m, {.items = items, .first = {22, 10}, .ink = kPlainInk, .tags = true})) {
    case kDeleteOne: DeletePupils(m, classroom); break;
    case kDeleteAll: ClearList(m, classroom); break;
    default: return Next::MainMenu;
  }
  return Next::TeacherMenu;
}

Next ServeTeacher(Machine& m, Classroom& classroom) {
  constexpr Area kPanel{Cols{8, 49}, Rows{8, 18}};
  ShowPage(m, {Cleared{{kWhite}}, Blanked{kPanel, kPanelInk}, Framed{kPanel, {kYellow, kCyan}, Frame::Double}});
  const Items items = {"         Voir les résultats ...       "_cp, "       Imprimer les résultats         "_cp,
                       "    Modifier la liste des élèves...   "_cp, "             R E T O U R              "};
  // Leaving without a choice counts as kBack. From row 10 in steps of 2, the items take rows 10,
  // 12, 14 and 16, within the panel's rows 8 to 18.
  switch (SelectOrLeave(m, {.items = items, .first = {10, 10}, .ink = kPanelInk, .step = 2}).ItemOr(kBack)) {
    case kResults: return BrowseResults(m, classroom.pupils);
    case kPrint: return PrintResults(m, classroom.pupils);
    case kEditList: return EditList(m, classroom);
    default: return Next::MainMenu;
  }
}

}  // namespace

void TeacherMenu(Machine& m, Classroom& classroom) {
  for (Next next = Next::TeacherMenu; next == Next::TeacherMenu;) next = ServeTeacher(m, classroom);
}

}  // namespace preau::themes
