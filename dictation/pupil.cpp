/*
 * Receives pupils one after another: asks for a name, finds or prepares the card, settles on a
 * text and runs the exercise. A known pupil's card is loaded from the files, while a newcomer is
 * registered only once a text has been chosen, so backing out earlier leaves the register as it
 * was. A revision that is due takes the place of the free choice. The card gets its new record
 * before RunExercise, which completes the last one.
 */
#include "dictation/pupil.h"

#include "dictation/exercise.h"
#include "dictation/revision.h"
#include "dictation/widgets.h"
#include "toolkit/school/names.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/page.h"

namespace preau::dictation {
namespace {

// Where to go after a pupil: back to the name screen for the next one, or out to the main menu.
enum class Next { NameScreen, MainMenu };

std::string EnterPupilName(Machine& m) {
  constexpr int kLongestName = 40;
  ShowPage(m, {Cleared{{kWhite}}, "",
               "  Ecris ton nom.( Toujours le même, bien sûr)               (ENTER = Retour)"_cp});
  return PupilName(ReadLine(m, kLongestName));
}

/// A pupil who is not new has misspelt the name, and is told so.
bool AskIfNew(Machine& m) {
  ShowPage(m, {" Je ne te connais pas.", " As-tu déjà travaillé avec moi?"_cp});
  const Menu menu{{" O U I ", " N O N "}, {11, 10}, {kWhite}, kLightGreen, Frame::Double};
  // Item 1, "NON", means that the pupil has not worked here before and is therefore new. The
  // cursor starts on "OUI".
  if (UntilEnter(0, [&](int item) { return MenuSelect(m, menu, item); }) == 1) return true;

  ShowPage(m, {Cell{16, 1}, Ink{kWhite}, " Tu n'as pas écrit ton nom comme la dernière fois."_cp});
  PressAnyKey(m);
  return false;
}

std::optional<Level> ChooseLevel(Machine& m) {
  const Items items = {"    C  E      ",    "    C  M  1   ",    "    C  M  2   ",
                       "    6   ème   "_cp, "   Révisions  "_cp, "    Retour    "};
  const int back = Count(items) - 1;
  const int item = MenuSelect(m, {items, {18, 53}, {kWhite}, kLightRed}).ItemOr(back);
  if (item == back) return std::nullopt;
  // The items follow the numbering of Level, which starts at 1: item 0 gives Ce and item 4 gives
  // Revision. Item 5 is the way back and has been dealt with above.
  return static_cast<Level>(item + 1);
}

std::optional<TextId> ChooseText(Machine& m, Level level, const PupilCard& card) {
  ShowPage(m, {Cleared{{kYellow}}, Unended{"Quel texte choisis-tu?"}, Ink{kGrey},
               Unended{"  ( Touches  ↓  ↑  →  ←"_cp}, "  Home   End   -   ESC pour retour)", "",
               "           Les textes que tu as déjà faits sont écrits en brillant."_cp});
  std::vector<ColouredItem> items;
  for (TextId id{level, 1}; id.number <= Count(TextsOf(level)); ++id.number) {
    // Items are pushed in list order from text 1, so the chosen position plus 1 is again the
    // text's number.
    items.push_back({TitleOf(id), card.HasDone(id) ? kWhite : kCyan});
  }
  const Choice choice = ChooseInColumns(m, items, {6, 10}, 31);
  m.screen.Clear({kYellow});
  if (choice.Escaped()) return std::nullopt;
  return TextId{level, choice.item + 1};
}

std::optional<TextId> ChooseWork(Machine& m, const PupilCard& card) {
  // Escaping from the list of texts returns to the levels; only leaving the level menu gives up
  // the choice.
  while (const std::optional<Level> level = ChooseLevel(m)) {
    if (const std::optional<TextId> id = ChooseText(m, *level, card)) return id;
  }
  return std::nullopt;
}

// The pupil is told of the revision but not asked: when one is due, ReceivePupil skips ChooseWork.
std::optional<TextId> ImposeRevision(Machine& m, const PupilCard& card) {
  const std::optional<TextId> id = DueRevision(card);
  if (!id) return std::nullopt;
  ShowPage(m, {Ink{kYellow}, "", " Tu as souvent fait la même erreur."_cp,
               " Commence par cet exercice de révision : "_cp + TitleOf(*id) + "."});
  PressAnyKey(m);
  return id;
}

/// Whether the register could take the pupil. If not, the pupil has been told why.
bool RegisterPupil(Machine& m, RegisterFile& school, const PupilCard& card) {
  // Checked before anything is written, so a full register leaves no card behind without a pupil.
  if (Count(school.pupils) >= kMostPupils) {
    m.speaker.Beep();
    ShowPage(
        m, {Blinking(kWhite), "ATTENTION...", Ink{kGrey}, "Je connais déjà"_cp + Number(kMostPupils) + "élèves."_cp,
            "Je ne peux en connaître plus."_cp, "",
            "Si tu veux t'inscrire, demande à ton maître d'effacer un nom"_cp, "en utilisant l'option SUPPRIMER."});
    PressAnyKey(m);
    return false;
  }
  if (!AcceptPupilName(m, kNotices, card.pupil.name, {CardFile, {}, school.FileBases()})) return false;

  // The card comes first: a listed pupil without one could neither work nor register again.
  SavePupilCard(m.files, card);
  // The new list is made on a copy and handed to SetPupils, which is given the register and the
  // files together.
  std::vector<Pupil> pupils = school.pupils;
  pupils.push_back(card.pupil);
  SetPupils(m.files, school, pupils);
  return true;
}

Next ReceivePupil(Machine& m, RegisterFile& school, const std::string& name) {
  ShowPage(m, {"", " Bonjour " + name, ""});
  const Pupil* const known = school.Find(name);
  // Provisional, from the name as typed. Both branches that go on replace it, with the saved card
  // or with a newcomer's.
  PupilCard card{{FileBase(name), name}};
  if (known != nullptr) {
    m.screen.PrintLine(" Je te connais.");
    card = LoadPupilCard(m.files, *known);
    card.pupil.name = Upper(known->name);
  } else if (AskIfNew(m)) {
    const std::string kept = OutlivedSpelling(m.files, "*.MRF", name, CardFile);
    card.pupil = {FileBase(kept), kept};
    card = NewcomersCard(m.files, CardFile(kept), kept, card, [&] { return LoadPupilCard(m.files, card.pupil); });
  } else {
    return Next::NameScreen;
  }

  std::optional<TextId> id = ImposeRevision(m, card);
  if (!id) id = ChooseWork(m, card);
  if (!id) return Next::NameScreen;

  ShowPage(m, {Cleared{{kYellow}}, "Je cherche..."});
  // Loaded before the record is added, so if loading throws, the card has not gained an entry for
  // a text that could not be opened.
  const Text text = LoadText(m.files, *id);
  card.records.push_back({*id, TitleOf(*id)});
  // A known pupil's card is saved with the new record before the exercise starts. If the pupil
  // then leaves, that record remains as saved here, without the errors counted during the
  // exercise, because RunExercise works on its own copy.
  if (known != nullptr) {
    SavePupilCard(m.files, card);
  } else if (!RegisterPupil(m, school, card)) {
    return Next::MainMenu;
  }
  // A finished exercise makes room for the next pupil's name, while one that is left returns to
  // the main menu.
  return RunExercise(m, text, card) == Outcome::Done ? Next::NameScreen : Next::MainMenu;
}

}  // namespace

void LoginPupil(Machine& m, RegisterFile& school) {
  while (true) {
    const std::string name = EnterPupilName(m);
    // ENTER on an empty line is the way back, as the name screen says.
    if (name.empty() || ReceivePupil(m, school, name) == Next::MainMenu) return;
  }
}

}  // namespace preau::dictation
