/*
 * Shows the menu of programs and hands over to the chosen one. RunLauncher loops until a program's
 * folder is ready or QUITTER is confirmed with Enter. A folder that cannot be prepared raises a
 * RunFailure, which is reported and explained before the menu returns. The selection lives outside
 * the loop, so it survives both a failure and Escape.
 */
#include "launcher/program.h"

#include <utility>

#include "toolkit/platform/system.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/menu.h"

namespace preau::launcher {
namespace {

// The executable's name is also the name of its folder, in the shipped files and in the class
// folder.
struct Entry {
  std::string_view executable;
  std::string_view practice;
};

// The order here is the order of the menu, and a choice is used directly as an index into this
// table.
constexpr auto kEntries = std::to_array<Entry>({
    {"taviprog", "Lecture : huit exercices sur des phrases"},
    {"bruzprog", "Lecture : un thème en huit étapes"_cp},
    {"plovprog", "Lecture : reconstituer un texte"},
    {"korvprog", "Vocabulaire : questions et jeux sur un thème"_cp},
    {"vunkprog", "Vocabulaire : les mots cachés d'une histoire"_cp},
    {"miradprog", "Orthographe : l'autodictée"_cp},
    {"mezkaprog", "Orthographe : des phrases à compléter"_cp},
    {"daxilprog", "Numération et conversions"_cp},
    {"voltiprog", "Calcul mental : les quatre opérations"_cp},
    {"voltial3", "Calcul mental : trois jeux"},
    {"tolveprog", "Calcul : le jeu du meuble au trésor"_cp},
    {"pelumari", "Informations : le catalogue des fiches"},
    {"sorbaprog", "Informations : le concours"},
});
// QUITTER follows the last entry: with 13 programs numbered from 0, it is item 13.
constexpr int kQuit = Count(kEntries);

constexpr NoticeLook kNotice{.ink = {kWhite, kBlue},
                             .prompt = {{25, 2}, {kYellow, kBlue}, "Pour continuer, appuie sur une touche."}};

Choice ChooseProgram(Machine& m, int selected) {
  m.screen.Clear({kWhite, kBlue});
  DrawDoubleBox(m, {Cols{8, 73}, Rows{2, 5}}, {kLightCyan, kBlue});
  m.screen.Print({3, 36}, {kYellow, kBlue}, "P R É A U"_cp);
  m.screen.Print({4, 23}, {kWhite, kBlue}, "DEPART : quel programme choisis-tu ?");
  m.screen.Print({24, 9}, {kLightCyan, kBlue}, "↑ ↓ ou une lettre, puis ENTER.     Alt+ENTER : plein écran"_cp);

  TextMenu menu{.items = {}, .origin = {7, 9}, .ink = {kWhite, kBlue}};
  for (const Entry& entry : kEntries)
    menu.items.push_back(Padded(Upper(entry.executable), 12).append(entry.practice));
  menu.items.emplace_back("QUITTER");
  // Equal widths give every item, QUITTER included, the same 60 columns.
  for (std::string& item : menu.items) item = Padded(item, 60);
  return AskMenu(m, menu, selected);
}

}  // namespace

Ending InitProgram(Machine& m) { return RunLauncher(m, PlacesOfThisUser(), Predecessor()); }

Ending RunLauncher(Machine& m, const Places& places, const std::string& last_program) {
  // A name that is not in the table, or an empty one, selects the first program.
  int selected = IndexOf(kEntries, last_program, &Entry::executable).value_or(0);
  // Set before the launcher's own folder is prepared, not after. If that fails, the next turn goes
  // on to the menu instead of failing again without end.
  bool placed = false;
  while (true) {
    try {
      // Its screen copies go beside the programs' own, in the class folder, wherever it was started from.
      if (!std::exchange(placed, true)) m.files = Folder(PrepareFolder(places, "depart"));
      const Choice choice = ChooseProgram(m, selected);
      // Escape only points at QUITTER: pupils come here with a finger on that key.
      selected = choice.ItemOr(kQuit);
      if (choice.Escaped()) continue;
      if (selected == kQuit) return Ending::Quit;
      const std::string_view executable = kEntries[selected].executable;
      // PrepareFolder runs before the assignment, so when it throws, the successor is left as it
      // was.
      m.successor = {std::string(executable), PrepareFolder(places, executable)};
      return Ending::HandOver;
    } catch (const RunFailure& failure) {
      // The loop then starts over with the failed program still selected.
      m.Report(failure);
      ShowWarning(m, kNotice, {"Je ne peux pas écrire dans le dossier de la classe."_cp, failure.what()});
    }
  }
}

}  // namespace preau::launcher
