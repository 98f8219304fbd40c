/*
 * Lets the teacher see and print results, and change the pupil list, the error limit and the
 * access code. TeacherMenu loads the settings and titles, then runs the menu until an action
 * answers with Next::MainMenu. Items that change something ask for the access code each time they
 * are chosen. The pupils are read from their file again for each action, while settings are
 * changed on a copy that SetSettings receives together with the classroom.
 */
#include "reconstitution/teacher.h"

#include "reconstitution/listings.h"
#include "reconstitution/titles.h"
#include "reconstitution/widgets.h"
#include "toolkit/school/access_code.h"
#include "toolkit/school/names.h"

namespace preau::reconstitution {
namespace {

// The order is that of the items in RunTeacherMenu, as the order of ListItem is that of the items
// in ChangeList.
enum TeacherItem { kResults, kChangeList, kPrintAll, kChangeLimit, kChangeCode, kBack };
enum ListItem { kDeleteOne, kEmptyList, kKeepList };
// Where an action leads. A cancelled change or printing gives TeacherMenu, which shows the menu
// again; one carried through gives MainMenu, which ends the loop.
enum class Next { TeacherMenu, MainMenu };

constexpr Ink kRequestInk{kYellow, kMagenta};
constexpr Ink kChangeInk{kYellow, kRed};
constexpr std::string_view kPlugPrinter = " BRANCHEZ  VOTRE  IMPRIMANTE ";
constexpr std::string_view kThenPressKey = "et pressez une touche.  (ESC=Retour)";

bool CheckAccessCode(Machine& m, const Settings& settings) {
  ShowPage(m, {Cell{2, 5}, kRequestInk, " Ecrivez le code d'accès."_cp, Cell{3, 5}});
  // Capitals on both sides: ChangeCode raises a new code in the same way before it stores it, so
  // the teacher may type either case.
  const std::string typed = Upper(ReadHiddenLine(m, kBlue));
  if (Opens(typed, settings.access_codes)) return true;

  m.speaker.Beep();
  ShowPage(m, {Cell{3, 5}, kRequestInk, "       MAUVAIS CODE      ", PressAnyKey(5)});
  return false;
}

/// A place in the list. `purpose` stays on the screen during the choice.
std::optional<int> ChoosePupil(Machine& m, const std::vector<Pupil>& pupils, std::string_view purpose = {}) {
  constexpr ListShape kNameList{.noun = "noms", .width = 12, .layout = {.first = {1, 1}, .rows = 20, .pitch = 17}};
  if (pupils.empty()) {
    ShowPage(m,
             {Cleared{kInk}, Cell{12, 35}, "LISTE  VIDE", DoubleFrame(Cols{30, 50}, Rows{10, 14}), PressAnyKey(5)});
    return std::nullopt;
  }
  Items names(FitList(m, kNameList, Count(pupils)));
  // Names are copied from the start and in order, so an index chosen among them is also the
  // pupil's index in the list.
  for (int i = 0; i < Count(names); ++i) names[i] = pupils[i].name;
  ShowPage(m, {Cleared{kHeadingInk}, Cell{22, 5}, kRequestInk, purpose, Cell{24, 2},
               " Choisissez le nom de l'élève voulu. (ESC = Retour) "_cp});
  const Choice choice = UntilEnterOrEscape(0, [&](int item) { return ShowTitleList(m, kNameList, names, item); });
  return choice.Item();
}

void BrowseResults(Machine& m, const std::vector<Title>& titles) {
  const std::vector<Pupil> pupils = LoadPupilList(m.files).pupils;
  // The list of names comes back after each sheet, until no name is chosen.
  while (const std::optional<int> chosen = ChoosePupil(m, pupils)) {
    const Pupil& pupil = pupils[*chosen];
    ShowPage(m, {Cleared{kHeadingInk}, Left("RESULTATS de " + pupil.name, m.screen.Width())});
    ListTitles(m, titles);
    ShowStatusLegend(m, Count(titles), pupil);
    m.screen.Print({25, 2}, kInk, "Une touche pour continuer     F1 pour imprimer cette fiche");
    // A key other than F1 goes back to the names without printing.
    if (AsScanCode(m.keyboard.Wait()) != Key::F1) continue;

    m.screen.Print({25, 2}, Blinking(kLightCyan, kBlue), kPlugPrinter);
    m.screen.Print({kLightCyan, kBlue}, kThenPressKey);
    // Escape leaves the results altogether here, not just the printing.
    if (m.keyboard.Wait() == Key::Escape) return;
    PrintOrSay(m, kNotices.teacher, PupilSheet(m.clock.Date(), titles, pupil));
  }
}

Next DeletePupil(Machine& m) {
  // The index chosen is good only for this copy of the list, so the same copy is shown, shortened
  // and saved. It also carries the lines beyond the end, which are written back.
  PupilList list = LoadPupilList(m.files);
  const std::optional<int> chosen = ChoosePupil(m, list.pupils, " Quel nom faut-il supprimer ? (ESC = Retour)");
  if (!chosen) return Next::TeacherMenu;
  list.pupils.erase(list.pupils.begin() + *chosen);
  SavePupilList(m.files, list);
  return Next::MainMenu;
}

// The pupils go; what follows the end of the list stays as it was. A list that cannot be read may hold what nobody
// else does: the folder copies it aside before it goes.
void ErasePupils(Machine& m) {
  PupilList list;
  try {
    list = LoadPupilList(m.files);
  } catch (const RunFailure& failure) {
    m.Report(failure);
    // There is no loaded list to write back, so the whole file becomes empty, lines beyond the end
    // of the list included.
    return m.files.Save(kPupilsFile, {});
  }
  list.pupils.clear();
  SavePupilList(m.files, list);
}

Next EmptyList(Machine& m) {
  constexpr Blanked kWindow{{Cols{10, 60}, Rows{3, 9}}, kChangeInk};
  constexpr int kLongestAnswer = 40;
  m.speaker.Beep();
  ShowPage(
      m, {kWindow, Cell{4, 25}, Blinking(kWhite, kRed), "A T T E N T I O N", Block{6, 15}, kChangeInk,
          "Vous allez effacer tous les résultats."_cp, "Confirmez en écrivant OUI. (0 = Retour)"_cp, Cell{8, 20}});
  const std::string answer = Upper(ReadLine(m, kLongestAnswer));
  // Only 0 returns to the teacher's menu. Another answer than OUI, even an empty one, erases
  // nothing, but says so and goes to the main menu.
  if (answer == "0") return Next::TeacherMenu;

  const bool confirmed = answer == "OUI";
  if (confirmed) ErasePupils(m);
  ShowPage(m, {kWindow, Cell{6, 20},
               confirmed ? "La liste est remise à zéro."_cp : "La liste n'est pas remise à zéro."_cp, 2 * kGlance});
  return Next::MainMenu;
}

Next ChangeList(Machine& m) {
  ShowPage(m, {Cleared{kHeadingInk}, " MODIFICATIONS DE LA LISTE DES ELEVES "});
  const Items items = {"     Supprimer un nom ...      ", " Remettre la liste à zéro ...  "_cp,
                       "        R E T O U R            "};
  // Escape counts as the last item and changes nothing.
  switch (MenuSelect(m, {items, {10, 20}, kMenuInk}).ItemOr(kKeepList)) {
    case kDeleteOne: return DeletePupil(m);
    case kEmptyList: return EmptyList(m);
    default: return Next::TeacherMenu;
  }
}

Next PrintAllResults(Machine& m, const std::vector<Title>& titles) {
  ShowPage(m, {Cleared{Blinking(kWhite, kBlue)}, Cell{10, 25}, kPlugPrinter, Cell{11, 23}, kInk, kThenPressKey,
               Framed{{Cols{20, 60}, Rows{9, 12}}, kFrameInk}});
  // Escape leaves before the pupils are read or a listing is made.
  if (m.keyboard.Wait() == Key::Escape) return Next::TeacherMenu;

  ShowPage(m, {Cleared{kFrameInk}, " IMPRESSION  EN  COURS ..."});
  // The closing message waits for a key and appears only when PrintOrSay gives true; the main menu
  // follows either way.
  if (PrintOrSay(m, kNotices.teacher, ClassListing(m.clock.Date(), titles, LoadPupilList(m.files).pupils))) {
    m.screen.PrintLine("IMPRESSION TERMINEE");
    m.keyboard.Wait();
  }
  return Next::MainMenu;
}

Next ChangeLimit(Machine& m, Classroom& classroom) {
  // A copy, so that going back with 0 leaves the classroom's settings as they were.
  Settings settings = classroom.settings;
  ShowPage(m, {Block{5, 5}, kChangeInk,
               "Actuellement, les élèves doivent faire moins de"_cp + Number(settings.error_limit) + "erreur" +
                   Plural(settings.error_limit) + ".",
               "Ecrivez le nouveau nombre maximum d'erreurs. (0=Retour)", Cell{7, 5}});
  // 0 is the way back, so a limit of 0 cannot be set here: the values that can be stored run from
  // 1 to 32767.
  settings.error_limit = ReadNumber(m, 0, INT16_MAX);
  if (settings.error_limit == 0) return Next::TeacherMenu;
  SetSettings(m.files, classroom, settings);
  return Next::MainMenu;
}

Next ChangeCode(Machine& m, Classroom& classroom) {
  ShowPage(m, {Cell{6, 5}, kChangeInk, "Ecrivez le nouveau code. (0 = Retour)", Cell{7, 5}});
  const std::string code = Upper(ReadHiddenLine(m, kBlue));
  // The tests run from left to right, so AcceptText sees only a real new code, not an empty line
  // or the 0 that means going back.
  if (code.empty() || code == "0" || !AcceptText(m, kNotices, code)) return Next::TeacherMenu;
  Settings settings = classroom.settings;
  // Only the entry at index 1 is replaced; the rest of the settings are stored as they were.
  settings.access_codes[1] = code;
  SetSettings(m.files, classroom, settings);
  return Next::MainMenu;
}

Next RunTeacherMenu(Machine& m, Classroom& classroom) {
  const Items items = {
      "        Voir les résultats ...   "_cp,       "   Modifier la liste des élèves...     "_cp,
      "   Imprimer TOUS les résultats ..."_cp,      " Changer la difficulté du travail ...  "_cp,
      "      Changer le code d'accès ...      "_cp, "           R E T O U R               ",
  };
  m.screen.Clear(kInk);
  // Escape counts as the way back, which needs no code and leads to the main menu.
  const int item = MenuSelect(m, {items, {10, 10}, kMenuInk}).ItemOr(kBack);
  const bool locked = item == kChangeList || item == kChangeLimit || item == kChangeCode;
  // A wrong code brings this menu back, so the teacher can choose the item again and retry.
  if (locked && !CheckAccessCode(m, classroom.settings)) return Next::TeacherMenu;
  // Results are shown with every title or not at all: a sheet short of some would pass for a whole one.
  if (item == kResults || item == kPrintAll) LoadTitles(m.files, classroom);
  switch (item) {
    // Browsing always comes back to this menu, even when it is left with Escape.
    case kResults: BrowseResults(m, classroom.titles); return Next::TeacherMenu;
    case kChangeList: return ChangeList(m);
    case kPrintAll: return PrintAllResults(m, classroom.titles);
    case kChangeLimit: return ChangeLimit(m, classroom);
    case kChangeCode: return ChangeCode(m, classroom);
    default: return Next::MainMenu;
  }
}

}  // namespace

void TeacherMenu(Machine& m, Classroom& classroom) {
  // Read outside the try below: the code check and the limit both need the settings, so a failure
  // here leaves before any menu is shown.
  classroom.settings = LoadSettings(m.files);
  try {
    LoadTitles(m.files, classroom);
  } catch (const RunFailure& failure) {
    // The list, the limit and the code can be changed without them.
    m.Report(failure);
  }
  // Starts as if an action had just asked for this menu, so it is shown at least once.
  for (Next next = Next::TeacherMenu; next == Next::TeacherMenu;) next = RunTeacherMenu(m, classroom);
}

}  // namespace preau::reconstitution
