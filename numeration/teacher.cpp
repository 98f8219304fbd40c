/*
 * Lets the class list be consulted and, behind an access code, cut down. FICHELV loops over its
 * menu for as long as the list has names. Reading results needs no code, while both deletions pass
 * through CODESECR each time they are chosen. The helpers that pick a pupil count on a list that
 * is not empty, which their callers check first. Deletions take names off the list before removing
 * cards, so that a listed name keeps its card.
 */
#include "numeration/teacher.h"

#include "numeration/listings.h"
#include "numeration/widgets.h"
#include "toolkit/school/access_code.h"

namespace preau::numeration {
namespace {

// In the order of the rows in FICHELV, whose menu index is compared with these values.
enum TeacherItem { kResults, kDeleteOne, kDeleteAll, kBack };

/// Asks the access code until it is given, or "0". Whether it was given.
bool CODESECR(Machine& m, const Settings& settings) {
  ShowPage(m, {Cleared{{kWhite}}, " PARTIE  PROTEGEE ", "", " Ecrivez le code d'accès ( 0 pour retour)"_cp});
  while (true) {
    // The page above fills three rows, so the code is typed on the fourth; going back there lets
    // each new attempt start in the same place.
    m.screen.MoveTo({4, 1});
    const std::string typed = ReadHiddenLine(m);
    // Tested before the codes, so "0" always leads back, even if it were one of them.
    if (typed == "0") return false;
    if (Opens(typed, settings.access_codes)) return true;
  }
}

// F1 and Escape both count as no, so only F2 leads on to printing or deleting.
bool ChoosesF2(Machine& m) { return AwaitOneOf(m, {Key::F1, Key::F2, Key::Escape}) == Key::F2; }

/// Fills an area; on a monochrome screen, frames it.
void MarkOut(Machine& m, const Settings& settings, Area area, Colour background) {
  if (settings.monochrome) {
    BOX1(m, area, {kLightGreen});
  } else {
    EFFACE(m, area, background);
  }
}

std::optional<std::string> AskWhichPupil(Machine& m, const Classroom& classroom, std::string_view action) {
  ShowPage(m, {Cleared{{kWhite, kLightRed}}, Block{1, 60}, action, "===========", Cell{5, 49},
               " LEQUEL ? (ESC=Retour) "});
  MarkOut(m, classroom.settings, {Cols{1, 40}, Rows{1, 20}}, kCyan);
  Items names;
  for (const std::string& pupil : classroom.pupils) names.push_back(" " + Left(pupil, 15) + " ");
  const Choice choice = FDEROUL(m, names);
  // The rows show 15 characters of a name at most, so the full name is taken from the list by its
  // index. The rows must therefore stay in the order of the list.
  return choice.Confirmed() ? std::optional(classroom.pupils[choice.item]) : std::nullopt;
}

void ShowCard(Machine& m, const Titles& titles, const PupilCard& card) {
  constexpr int kResultsPerScreen = 20;
  m.screen.Clear({kWhite});
  ListHeading(m.screen, card);
  if (card.results.empty()) m.screen.Print({10, 26}, "Aucun exercice n'a été fait."_cp);
  for (int listed = 1; const ResultRecord& result : card.results) {
    ListResult(m.screen, titles, result);
    // Counting starts at 1, so the pause comes after each twentieth line: 45 results stop after 20
    // and 40, and the last five stay on the screen. The heading is printed once and is not
    // repeated after a pause.
    if (listed++ % kResultsPerScreen == 0) ShowPage(m, {kKeyLine, Cleared{{kWhite}}});
  }
}

void BrowseResults(Machine& m, const Classroom& classroom, const Titles& titles) {
  // F1 or Escape under a card comes back to the choice of a pupil; printing, or leaving that
  // choice, ends the loop.
  while (const auto pupil = AskWhichPupil(m, classroom, " RESULTATS")) {
    const PupilCard card = LoadPupilCard(m.files, *pupil);
    ShowCard(m, titles, card);
    m.screen.Print({25, 1}, {kYellow}, "F1> Autre élève ou Retour      F2> Imprimer ces résultats"_cp);
    m.screen.Print(Blinking(kWhite), " BRANCHEZ L'IMPRIMANTE");
    if (ChoosesF2(m)) {
      PrintOrSay(m, kNotices.teacher, CardListing(titles, card));
      return;
    }
  }
}

// The list goes first: whatever happens next, it names no card that is gone.
void DeletePupils(Machine& m, Classroom& classroom) {
  // Several pupils can be removed in a row. The test also ends the loop once the last name is
  // gone, before an empty menu could be offered.
  while (!classroom.pupils.empty()) {
    const auto pupil = AskWhichPupil(m, classroom, "SUPPRESSION");
    if (!pupil) return;
    PupilList staying = classroom.pupils;
    // Works on a copy, since SetPupils is what changes the classroom. All entries equal to the
    // name go, which fits the removal of the one card they would share.
    std::erase(staying, *pupil);
    SetPupils(m.files, classroom, staying);
    m.files.Remove(CardFile(*pupil));
  }
}

bool ConfirmsClearing(Machine& m, const Settings& settings) {
  ShowPage(m, {Cleared{Blinking(kWhite)}, Cell{2, 2}, Unended{" ATTENTION:   "}, Ink{kWhite},
               " Vous allez effacer votre liste.", Block{5, 30}, "F1 >   R E T O U R   ", "",
               "F2 > Effacer la liste", Framed{{Cols{27, 53}, Rows{4, 8}}, {kLightGreen}}});
  // The first of two barriers: after F2 the pupil list is still untouched, and OUI must be typed
  // in full as well.
  if (!ChoosesF2(m)) return false;

  MarkOut(m, settings, {Cols{4, 76}, Rows{10, 14}}, kLightCyan);
  m.speaker.Beep();
  // The background of the text must match what MarkOut has just drawn: light cyan in a filled
  // area, black where a monochrome screen shows only a frame. The last Cell leaves the cursor on
  // row 13, two columns after the end of the third line, for the answer.
  ShowPage(m, {Ink{kYellow, settings.monochrome ? kBlack : kLightCyan}, Block{11, 6},
               " ATTENTION  :  vous allez détruire les résultats de TOUS les élèves."_cp,
               " Si vous confirmez cette destruction, écrivez OUI en toutes lettres,"_cp, " sinon tapez sur ENTER.",
               Cell{13, 30}});
  return TypesYesInFull(m);
}

void ClearList(Machine& m, Classroom& classroom) {
  if (!ConfirmsClearing(m, classroom.settings)) return;
  // This copy is needed because the next call empties classroom.pupils, and the names are still
  // wanted to find the cards.
  const PupilList leaving = classroom.pupils;
  SetPupils(m.files, classroom, {});
  for (const std::string& pupil : leaving) m.files.Remove(CardFile(pupil));
  // Blanks only the inside of the area marked out by ConfirmsClearing, columns 4 to 76 and rows 10
  // to 14, so its border stays around the message.
  ShowPage(m, {Blanked{{Cols{5, 75}, Rows{11, 13}}, m.screen.CurrentInk()}, Cell{12, 30}, Blinking(kWhite, kRed),
               " RESULTATS  DETRUITS ", kKeyLine});
}

}  // namespace

void FICHELV(Machine& m, Classroom& classroom) {
  const Titles titles = LoadTitles(m.files);
  const Items items = {"  Résultats  d'un élève  "_cp, "    Supprimer  un nom", " Supprimer tous les noms ",
                       "      R e t o u r        "};
  while (!classroom.pupils.empty()) {
    ShowPage(m, {Cleared{{kYellow}}, Cell{2, 51}, " LISTE DES ELEVES "});
    const int item = MDEROUL(m, items, {4, 47}, {kWhite}, Tags::Hidden).ItemOr(kBack);
    // Anything but reading results needs the code. Giving up on it with "0" leaves the teacher's
    // part altogether and does not come back to this menu.
    if (item == kBack || (item != kResults && !CODESECR(m, classroom.settings))) return;
    if (item == kResults) BrowseResults(m, classroom, titles);
    if (item == kDeleteOne) DeletePupils(m, classroom);
    if (item == kDeleteAll) ClearList(m, classroom);
  }
  // Reached when the list was empty from the start and also when a deletion has just emptied it;
  // the other ways out return earlier.
  m.screen.Clear({kYellow});
  m.speaker.Beep();
  ShowPage(m, {"", " La liste est vide.", kKeyLine});
}

}  // namespace preau::numeration
