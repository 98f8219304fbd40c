/*
 * Runs the menu where a pupil picks a tailor-made operation to work on, or the teacher creates or
 * corrects one once the access code is accepted. The list lives in the file: each turn of the loop
 * in RunCustomMenu reads it again, and the editing branches work on their own copy, so a change
 * shows up in the menu after it has been saved. Create and Correct both end in EditAndSave and
 * differ just in the place they hand it. A pupil's choice leaves the loop and goes back to the
 * caller as a copy of the operation.
 */
#include "operations/custom_menu.h"

#include "operations/custom_form.h"
#include "operations/widgets.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/page.h"

namespace preau::operations {
namespace {

// The order is that of the entries in RunCustomMenu, because the menu's answer is compared with
// these values.
enum CustomItem { kWork, kCreate, kCorrect, kBack };

using Operations = std::vector<CustomOperation>;

// Decides which notice and which wording an empty list gets, since a pupil cannot do anything
// about it and the teacher can.
enum class Reader { Pupil, Teacher };

// Gives the place in the list, not the operation, so that Correct can put the edited one back
// where it was.
std::optional<int> PickOperation(Machine& m, const Operations& operations, Reader reader,
                                 std::string_view instruction) {
  if (operations.empty()) {
    if (reader == Reader::Pupil) {
      ShowWarning(m, kNotices.pupil,
                  {"Il n'y a pas encore d'opération sur mesure."_cp, "C'est l'enseignant qui les crée."_cp});
    } else {
      ShowWarning(m, kNotices.teacher,
                  {"Il n'y a pas encore d'opération sur mesure."_cp, "Créez-en une avec CREER."_cp});
    }
    return std::nullopt;
  }
  // Titles go in the order of the operations, so the item chosen is also the index into the list.
  Items titles;
  for (const CustomOperation& operation : operations) titles.push_back(" " + operation.title);
  ShowPage(m, {Cleared{{kWhite}}, instruction, "        (ESC=Retour)"});
  return AskMenu(m, {titles, {4, 5}}).Item();
}

// A failure must not cost the teacher what was typed, so it does not go up to the main loop.
bool Save(Machine& m, const Operations& operations) {
  try {
    SaveCustomOperations(m.files, operations);
    return true;
  } catch (const RunFailure& failure) {
    m.Report(failure);
    ShowWarning(m, kNotices.teacher, {"L'opération n'a pas pu être enregistrée."_cp, failure.what()});
    return false;
  }
}

/// The place just past the last operation makes a new one. After a failed save, the form comes back filled in.
void EditAndSave(Machine& m, Operations operations, int place) {
  // The new one must be in the list before the form opens, or operations[place] would lie past the
  // end: with 3 operations, place 3 becomes valid here.
  if (place == Count(operations)) operations.push_back(BlankOperation());
  while (const std::optional<CustomOperation> edited = EditOperation(m, operations[place])) {
    // Kept before the save is tried, so that after a failure the form opens again on what was just
    // typed.
    operations[place] = *edited;
    if (!Save(m, operations)) continue;
    // The first calculation drawn from the saved recipe lets the teacher see at once what pupils
    // will be asked.
    const Calculation example = DrawSeries(m.random, edited->recipe).front();
    return ShowNotice(m, kNotices.teacher,
                      {"L'opération est enregistrée."_cp, "Exemple de calcul : " + example.question,
                       "Réponse : "_cp + example.answer});
  }
}

// The limit is tested before the form opens, so nobody fills in an operation that has no room. One
// below the limit still passes, and the list is then exactly full.
void Create(Machine& m, const Operations& operations) {
  if (Count(operations) < kMostCustomOperations) {
    EditAndSave(m, operations, Count(operations));
  } else {
    ShowWarning(m, kNotices.teacher, {"La liste est pleine. Modifiez une opération qui ne sert plus."_cp});
  }
}

void Correct(Machine& m, const Operations& operations) {
  if (const auto place =
          PickOperation(m, operations, Reader::Teacher, "Choisissez l'opération à modifier et validez."_cp)) {
    EditAndSave(m, operations, *place);
  }
}

}  // namespace

std::optional<CustomOperation> RunCustomMenu(Machine& m, const Settings& settings) {
  const Items items = {" TRAVAILLER une opération ... "_cp, " CREER une opération ..."_cp,
                       " MODIFIER une opération ..."_cp, " Retour au début "_cp};
  // Holds for this visit to the menu: the code is asked for once, and again when the menu is next
  // opened.
  bool unlocked = false;
  for (int item = kWork;;) {
    const Operations operations = LoadCustomOperations(m.files);
    m.screen.Clear();
    // Leaving the menu with no choice counts as the last entry. The previous item is passed in, so
    // the highlight stays where it was.
    item = AskMenu(m, {.items = items, .origin = {5, 20}, .title = " SUR MESURE "}, item).ItemOr(kBack);
    if (item == kBack) return std::nullopt;
    // Picking an operation needs no code. Backing out of the list, or finding it empty, returns to
    // the menu instead of going on to the code check below.
    if (item == kWork) {
      if (const auto place = PickOperation(m, operations, Reader::Pupil, "Choisis ton opération et valide."_cp)) {
        return operations[*place];
      }
      continue;
    }
    // Once unlocked, the left side is true and CheckAccessCode is not called again. A refused code
    // just brings the menu back.
    unlocked = unlocked || CheckAccessCode(m, settings.access_code);
    if (unlocked) (item == kCreate ? Create : Correct)(m, operations);
  }
}

}  // namespace preau::operations
