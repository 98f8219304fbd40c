/*
 * Leads the teacher from a choice of document to the printer. PrintMenu turns away an exercise
 * without sentences, then offers the full listing or the pupils' sheet. For the sheet, a menu is
 * shown again after each setting, with the likely next item selected, while a SheetSettings
 * gathers the replies. The pages themselves are composed by ExerciseListing and WorkSheet, once
 * AwaitPrinter has let the teacher back out.
 */
#include "spelling/printing.h"

#include "spelling/listings.h"
#include "spelling/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {
namespace {

// These values are places in PrintMenu's list of items. The third item, the way back, matches
// neither and so does nothing.
enum PrintItem { kForTeacher, kForPupils };
// The order must be that of the items in AskSheetItem, whose index is compared with these names.
enum SheetItem { kStandard, kSpace, kAll, kFirst, kLast, kDrawn, kStart, kBack };

// Shared by the menu and AskNumber, so that a question stays level with its item if the menu
// moves.
constexpr Cell kSheetMenuOrigin{4, 5};
constexpr Cell kDoneAt{6, 1};

/// False when the teacher leaves instead.
bool AwaitPrinter(Machine& m) {
  ShowPage(m, {Cleared{Blinking(kWhite, kBlue)}, "", " Branchez votre imprimante ..."});
  // Escape is the one key that refuses; any other goes on to print.
  if (PressAnyKey(m) == Key::Escape) return false;
  m.screen.Print({4, 1}, " IMPRESSION EN COURS...");
  return true;
}

void PrintExercise(Machine& m, const Exercise& exercise) {
  if (AwaitPrinter(m)) {
    PressAnyKey(m);
    // The notice has been read: the menu follows at once.
    if (!PrintOrSay(m, kNotices.teacher, ExerciseListing(exercise))) return;
    m.screen.Print(kDoneAt, " Impression terminée "_cp);
  }
  PressAnyKey(m);
}

int AskSheetItem(Machine& m, int sentences, int selected) {
  ShowPage(
      m, {Cleared{kWhiteInk}, " CREATION D'UNE FICHE DE TRAVAIL POUR LES ELEVES.", Cell{19, 2},
          "EXPLICATIONS :", " Impression standard = toutes les phrases avec un espace-réponse de 10 caract."_cp,
          " Espace-réponse = place laissée pour la réponse de l'élève."_cp,
          "                  Exemple : Les chevaux _____ bu à la rivière. (5 caractères)"_cp,
          " Nombre total de phrases de l'exercice :" + Number(sentences), Framed{FullRows(18, 24), kWhiteInk},
          Framed{{Cols{1, 51}, Rows{3, 13}}, kWhiteInk, Frame::Double}, Cell{3, 14}, " PARAMETRES D'IMPRESSION "});
  const Items items = {" Impression standard ",
                       " Choix de la longueur de l'espace-réponse "_cp,
                       " Toutes les phrases ",
                       " Les x premières phrases "_cp,
                       " Les x dernières phrases "_cp,
                       " x phrases tirées au sort "_cp,
                       " LANCER l'impression paramétrée "_cp,
                       " Retour au début "_cp};
  // Escape counts as the way back, so PrintWorkSheet prints nothing.
  return MenuSelect(m, {items, kSheetMenuOrigin, kWhiteInk}, selected).ItemOr(kBack);
}

/// Beside an item of the menu, until the number is from 1 to `highest`. Nothing on Escape.
std::optional<int> AskNumber(Machine& m, int item, std::string_view question, int highest) {
  // Items start one row below the origin: kFirst, item 3, is on row 8. Column 60 is clear of the
  // menu's frame, which ends at 51.
  const Cell at{kSheetMenuOrigin.row + 1 + item, 60};
  m.screen.Print(at, kWhiteInk, question);
  // Typing starts where the question left the cursor, which is why a refused number prints the
  // question again. `highest` must be at least 1, or Escape would be the only way out; PrintMenu
  // ensures this by refusing an empty exercise.
  while (const std::optional<std::string> typed = EditLine(m, m.screen.Cursor(), 2, kDigits)) {
    if (const int number = NumberIn(*typed); number >= 1 && number <= highest) return number;
    m.screen.Print(at, question);
  }
  return std::nullopt;
}

/// Gives back the item to offer next.
int Adjust(Machine& m, SheetSettings& settings, int item, int sentences) {
  // The largest number that fits the two digits AskNumber lets the teacher type.
  constexpr int kWidestSpace = 99;
  if (item == kSpace) {
    // Escape keeps the space already set.
    settings.answer_space = AskNumber(m, item, "Laquelle ?  ", kWidestSpace).value_or(settings.answer_space);
    return kAll;
  }
  // Escape leaves the earlier choice of sentences as it was, and the menu moves on to the start
  // item all the same.
  if (const std::optional<int> count = AskNumber(m, item, "Combien ? ", sentences)) {
    // The last 5 of 30 sentences start at index 25. The first ones start at 0, and so do the drawn
    // ones, since WorkSheet shuffles before it takes them.
    settings.first = item == kLast ? sentences - *count : 0;
    settings.count = *count;
    if (item == kDrawn) settings.at_random = true;
  }
  return kStart;
}

void PrintWorkSheet(Machine& m, const Exercise& exercise) {
  const int sentences = Count(exercise.sentences);
  // Without any adjustment the sheet has all the sentences and the default answer space.
  SheetSettings settings{.count = sentences};
  int item = AskSheetItem(m, sentences, kStandard);
  // These four items change a setting and bring the menu back, with the item returned by Adjust
  // selected. Any other choice ends the loop.
  while (item == kSpace || item == kFirst || item == kLast || item == kDrawn) {
    item = AskSheetItem(m, sentences, Adjust(m, settings, item, sentences));
  }
  if (item == kBack || !AwaitPrinter(m)) return;
  // This item prints at once. It undoes a number of sentences chosen earlier but keeps the answer
  // space.
  if (item == kAll) {
    settings.first = 0;
    settings.count = sentences;
  }
  // The closing notice is shown only if PrintOrSay reports success.
  if (PrintOrSay(m, kNotices.teacher, WorkSheet(exercise, settings, m.random))) {
    ShowPage(m, {kDoneAt, " IMPRESSION TERMINEE ", kKeyLine});
  }
}

}  // namespace

void PrintMenu(Machine& m, const Exercise& exercise) {
  m.screen.Clear(kWhiteInk);
  // Checked before the menu, because the number questions further on need at least one sentence.
  if (exercise.sentences.empty()) {
    m.speaker.Beep();
    return ShowPage(m, {"", " Il n'y a aucune phrase en mémoire."_cp, kKeyLine});
  }
  ShowPage(m, {Cell{18, 4}, "POUR VOUS : C'est-à-dire tout le fichier tel qu'il est enregistré,"_cp,
               "   avec la totalité des données : codes, phrases, règles, etc."_cp, Cell{21, 4},
               "POUR L'ELEVE : C'est-à-dire uniquement les phrases, sans les codes."_cp,
               "   Ce document peut servir pour le travail traditionnel de la classe.",
               Framed{{Cols{1, 75}, Rows{17, 23}}, kWhiteInk},
               Framed{{Cols{25, 55}, Rows{5, 13}}, kWhiteInk, Frame::Double}});
  const Items items = {"    Pour vous    ", " Pour les élèves "_cp, " Retour  au menu "};
  // Escape chooses too: nothing is printed before a further question.
  const int item = MenuSelect(m, {.items = items, .origin = {5, 32}, .ink = kWhiteInk, .step = 2}).item;
  if (item == kForTeacher) PrintExercise(m, exercise);
  if (item == kForPupils) PrintWorkSheet(m, exercise);
}

}  // namespace preau::spelling
