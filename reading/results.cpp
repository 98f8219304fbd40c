/*
 * Lets the teacher browse the class and act on it with the function keys. RunResultsScreen loops:
 * Browse shows cards until a command key, the command runs, and the screen is rebuilt from the
 * class list. Cards are read through RecordOf, which turns a failed read into a record without a
 * card, so the commands must test for one before using it. Pupils are chosen by position, and that
 * position indexes classroom.pupils directly, so the displayed list must keep the same order.
 */
#include "reading/results.h"

#include "reading/key_line.h"
#include "reading/listings.h"
#include "toolkit/school/access_code.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::reading {
namespace {

constexpr Ink kPanelInk{kYellow, kBrown};

// The exercise labels start at row 6 and follow the order of a card's levels, because
// ShowLevelsPanel writes level i on row 6 + i. Moving or reordering a label would put it beside
// another exercise's level.
constexpr auto kPanels = std::to_array<PageItem>({
    Ink{kYellow},
    Block{17, 48},
    "Résultats de tous    : ↑↓+ENTER"_cp,
    "Corriger un niveau   : F2",
    "Supprimer un nom     : F3",
    "Imprime tous résult. : F4"_cp,
    "Nouvelle liste       : F5",
    "Résultats détaillés  : F6"_cp,
    "Retour               : F1",
    Framed{{Cols{45, 80}, Rows{16, 24}}, {kYellow}},

    Blanked{{Cols{41, 80}, Rows{1, 13}}, {kLightCyan, kBrown}},
    Block{2, 51},
    "NIVEAUX ATTEINTS PAR:",
    "=====================",
    Block{6, 42},
    "Reconst. de ph  :",
    "Finir une ph    :",
    "Mots effacés    :"_cp,
    "Mots flash      :",
    "Décoder une ph  :"_cp,
    "Mots mélangés   :"_cp,
    "Ph. mélangées   :"_cp,
    "Quest. de sens  :",
    Framed{{Cols{40, 80}, Rows{1, 14}}, {kYellow}},
});

// Other keys, Escape included, are ignored, so a stray key can neither start nor cancel what is
// being confirmed.
bool ChoosesF2OverF1(Machine& m) {
  while (true) {
    const Key key = AsScanCode(m.keyboard.Wait());
    if (key == Key::F1 || key == Key::F2) return key == Key::F2;
  }
}

// One bad card must not shut the teacher out of the others, nor keep its pupil from being deleted.
PupilRecord RecordOf(Machine& m, const std::string& pupil) {
  try {
    return {pupil, LoadPupilCard(m.files, pupil)};
  } catch (const RunFailure& failure) {
    // The failure is reported here and goes no further. Other kinds of exception still pass
    // through.
    m.Report(failure);
    return {pupil, std::nullopt};
  }
}

void WarnUnreadable(Machine& m, const PupilRecord& record) {
  ShowWarning(m, kNotices.teacher,
              {"La fiche " + CardFile(record.name) + " est absente ou abîmée."_cp,
               "Remettez-la depuis une sauvegarde, ou supprimez cet élève (F3) pour qu'il se réinscrive."_cp});
}

void ShowLevelsPanel(Machine& m, const PupilRecord& record) {
  // Browse redraws this panel without clearing it, so the name is padded to 20 columns to cover a
  // longer one shown before. The line below is padded too, which wipes the unreadable-card notice
  // when a good card follows.
  m.screen.Print({4, 56}, kPanelInk, Padded(ListedName(record.name), 20));
  m.screen.Print({5, 56}, Padded(record.card ? "" : kUnreadableCard, 20));
  for (int i = 0; i < kExerciseCount; ++i) {
    m.screen.Print({6 + i, 60}, record.card ? Number(record.card->levels[i]) : " ? ");
  }
}

Choice ChooseInClass(Machine& m, const Classroom& classroom, int selected, Moves moves) {
  Items names;
  // Names are shortened for display only. One line is added per pupil, so the chosen item remains
  // a valid index into classroom.pupils.
  for (const std::string& pupil : classroom.pupils) names.push_back(ListedName(pupil));
  return FDEROUL(m, names, {kWhite, classroom.settings.monochrome ? kBlack : kBlue}, selected, moves);
}

std::optional<int> AskWhichPupil(Machine& m, const Classroom& classroom, std::string_view action,
                                 std::string_view question) {
  ShowPage(m, {Cell{22, 2}, Ink{kWhite}, action, question});
  while (true) {
    const Choice choice = ChooseInClass(m, classroom, 0, Moves::Free);
    if (choice.Confirmed()) return choice.item;
    // Any other key that ends the list opens it again, from the first name.
    if (choice.Escaped() || choice.key == Key::F1) return std::nullopt;
  }
}

void Instruct(Machine& m, Ink ink, std::string_view text) {
  // Clears 55 columns first, so that a shorter instruction leaves no tail of the previous one.
  m.screen.Print({23, 1}, ink, Blanks(55));
  m.screen.Print({23, 1}, text);
}

void CorrectLevel(Machine& m, const Classroom& classroom) {
  const auto pupil =
      AskWhichPupil(m, classroom, "CORRECTION D'UN NIVEAU", "Quel élève? puis ENTER.(F1 = retour) "_cp);
  if (!pupil) return;
  PupilRecord record = RecordOf(m, classroom.pupils[*pupil]);
  // Without a card there are no levels to change, and nothing is written over the unreadable file.
  if (!record.card) return WarnUnreadable(m, record);
  ShowLevelsPanel(m, record);

  Instruct(m, {kBlack, kGrey}, "Choisissez le niveau à corriger. (F1 = retour)"_cp);
  TextMenu levels{{}, {5, 70}, {kBlack, classroom.settings.monochrome ? kGrey : kCyan}};
  // The menu has one item per level, in card order, which lets choice.item serve below as the
  // index of the level to replace.
  for (const int level : record.card->levels) levels.items.push_back(SignedNumber(level));
  Choice choice = MDEROUL(m, levels);
  // Escape does not leave this menu: it is shown again until a level is confirmed or F1 is
  // pressed.
  while (!choice.Confirmed()) {
    if (choice.key == Key::F1) return;
    choice = MDEROUL(m, levels);
  }

  Instruct(m, {kWhite}, "Ecrivez le nouveau niveau : 1 à 9.(0 pour retour)   "_cp);
  // Zero means leave, so it is never stored: the card is changed and saved only for a level of 1
  // or more.
  if (const int level = ReadNumber(m, 0, kTopLevel); level > 0) {
    record.card->levels[choice.item] = level;
    SavePupilCard(m.files, *record.card);
  }
}

// The list goes first: whatever happens next, it names no card that is gone.
void Delete(Machine& m, Classroom& classroom, const std::vector<std::string>& leaving) {
  std::vector<std::string> staying = classroom.pupils;
  // Works on a copy, and drops every entry equal to the name: taking B out of A, B, C leaves A, C.
  for (const std::string& pupil : leaving) std::erase(staying, pupil);
  SetPupils(m.files, classroom, staying);
  for (const std::string& pupil : leaving) m.files.Remove(CardFile(pupil));
}

void DeletePupil(Machine& m, Classroom& classroom) {
  const auto pupil = AskWhichPupil(m, classroom, "SUPPRESSION D'UN NOM",
                                   "Choisissez le nom à supprimer, puis ENTER.(F1 = retour) "_cp);
  if (pupil) Delete(m, classroom, {classroom.pupils[*pupil]});
}

void PrintLevels(Machine& m, const Classroom& classroom) {
  ShowPage(m,
           {Cleared{Blinking(kWhite)}, "ATTENTION:", Ink{kYellow}, "", "Branchez votre imprimante.", Block{10, 12},
            "F1 > Retour au menu", "", "F2 >   Impression  ", Framed{{Cols{8, 32}, Rows{8, 14}}, {kLightGreen}}});
  // F1 leaves before a card is read or anything is sent to the printer.
  if (!ChoosesF2OverF1(m)) return;

  ShowPage(m, {Cell{16, 1}, " Impression en cours ..."});
  std::vector<PupilRecord> records;
  records.reserve(classroom.pupils.size());
  // A pupil whose card cannot be read still gets a record, so the class listing receives one for
  // each name.
  for (const std::string& pupil : classroom.pupils) records.push_back(RecordOf(m, pupil));
  // When printing did not succeed, the message announcing its end must not appear.
  if (!PrintOrSay(m, kNotices.teacher, ClassListing(m.clock.Date(), records))) return;
  ShowPage(m, {"", " Impression terminée."_cp, KeyPrompt{{25, 2}, {kLightGreen}, "Appuyez sur une touche."}});
}

/// Whether the list was emptied.
bool ClearList(Machine& m, Classroom& classroom) {
  ShowPage(m, {Cell{21, 1}, Blinking(kWhite), Unended{" ATTENTION:   "}, Ink{kWhite},
               " Vous allez effacer votre liste.", Block{23, 30}, "F1 >   R E T O U R   ", "F2 > Effacer la liste",
               Framed{{Cols{27, 53}, Rows{22, 25}}, {kLightGreen}}});
  // First of two barriers: F2 here, then OUI typed in full below. Failing either gives false, and
  // the list and cards stay as they were.
  if (!ChoosesF2OverF1(m)) return false;

  constexpr Blanked kWindow{{Cols{4, 76}, Rows{10, 14}}, {kYellow, kLightCyan}};
  ShowPage(m, {kWindow, Block{11, 6}, " ATTENTION  :  vous allez détruire les résultats de TOUS les élèves."_cp,
               " Si vous confirmez cette destruction, écrivez OUI en toutes lettres,"_cp, " sinon tapez sur ENTER.",
               Cell{13, 30}});
  if (!TypesYesInFull(m)) return false;

  // A copy is handed over because Delete walks through these names again, to remove the card
  // files, after SetPupils has changed the classroom's own list.
  Delete(m, classroom, std::vector(classroom.pupils));
  ShowPage(m, {kWindow, Cell{12, 30}, Blinking(kWhite), " RESULTATS  DETRUITS ",
               Blanked{FullRows(22, 25), {kWhite}}, kKeyLine});
  return true;
}

void ShowDetails(Machine& m, const PupilRecord& record) {
  constexpr int kResultsPerScreen = 20;
  if (!record.card) return WarnUnreadable(m, record);
  const Card& card = *record.card;

  m.screen.Clear({kYellow});
  ListCardHeading(m.screen, card);
  if (card.results.empty()) m.screen.Print({10, 24}, {kLightGreen}, "Aucun travail n'a été enregistré."_cp);
  for (int listed = 1; const Result& result : card.results) {
    ListResult(m.screen, result);
    // The count starts at 1, so the pause comes after a full screen of 20. With 45 results it
    // stops after the 20th and the 40th, and the last five stay above the prompt.
    if (listed++ % kResultsPerScreen == 0) ShowPage(m, {kKeyLine, Cleared{{kWhite}}});
  }

  // Comes back to the prompt after each printing, done or failed, until F1.
  while (true) {
    m.screen.Print({25, 1}, {kYellow}, "F1> Autre élève ou Retour      F2> Imprimer ces résultats"_cp);
    m.screen.Print(Blinking(kWhite), " BRANCHEZ L'IMPRIMANTE");
    if (!ChoosesF2OverF1(m)) return;
    // The prompt is wiped before the screen is copied, so a restored screen does not contain it.
    // The next pass writes it again.
    m.screen.Print({25, 1}, Blanks(79));
    // The results stay on show for the teacher, whether they were printed or not.
    const Display listed = m.screen.Copy();
    if (PrintOrSay(m, kNotices.teacher, CardListing(card))) {
      DELAI(m, kGlance);
    } else {
      m.screen.Restore(listed);
    }
  }
}

/// Shows the card of each pupil chosen, until Escape or one of F1 to F6, which it gives back.
Key Browse(Machine& m, const Classroom& classroom, PupilRecord& shown) {
  constexpr Area kList{Cols{1, 39}, Rows{1, 21}};
  m.screen.Clear({kWhite});
  EFFACE(m, kList, {kGrey, kBlue});
  if (classroom.settings.monochrome) BOX1(m, kList, {kGrey, kBlue});
  ShowPage(m, kPanels);
  // The highlighted line is carried from one pass to the next, so the list reopens where the
  // teacher was.
  for (int selected = 0;;) {
    ShowLevelsPanel(m, shown);
    const auto [key, item] = ChooseInClass(m, classroom, selected, Moves::Reported);
    // The range test relies on F1 to F6 being in order in Key.
    if (key == Key::Escape || (key >= Key::F1 && key <= Key::F6)) return key;
    // Moving along the list does not change the card shown; Enter does. F6 therefore details the
    // last card opened, which may not be the highlighted name.
    if (key == Key::Enter) shown = RecordOf(m, classroom.pupils[item]);
    selected = item;
  }
}

}  // namespace

void RunResultsScreen(Machine& m, Classroom& classroom) {
  while (!classroom.pupils.empty()) {
    // Read afresh on each pass, so a corrected level or a deletion is seen at once. The loop
    // condition guarantees that there is a first pupil.
    PupilRecord shown = RecordOf(m, classroom.pupils.front());
    const Key key = Browse(m, classroom, shown);
    EFFACE(m, {Cols{45, 80}, Rows{16, 25}}, {kGrey});
    switch (key) {
      case Key::F2: CorrectLevel(m, classroom); break;
      case Key::F3: DeletePupil(m, classroom); break;
      case Key::F4: PrintLevels(m, classroom); break;
      case Key::F5:
        // An emptied list has already been announced by ClearList, so this returns at once.
        // Deleting the last pupil with F3 ends the loop instead, and reaches the empty-list
        // message below.
        if (ClearList(m, classroom)) return;
        break;
      case Key::F6: ShowDetails(m, shown); break;
      // F1 and Escape end up here.
      default: return;
    }
  }
  m.screen.Clear({kYellow});
  m.speaker.Beep();
  ShowPage(m, {"", " La liste est vide.", kKeyLine});
}

}  // namespace preau::reading
