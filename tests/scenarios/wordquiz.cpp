// All on the first theme, "Les avions".
#include <map>

#include "tests/scenarios.h"

namespace preau::wordquiz {
namespace {

// Ends with a space, so that results can be chained with +. A count of 0 leaves just that space,
// as for the letter A in NotesOf.
std::string Times(int count, const std::string& keys) { return Joined(std::vector(count, keys)) + " "; }

struct Game {
  /// The arrows that lead to its cell from the top of the grid.
  std::string way;
  /// Past its instructions, to a screen that shows `reaches`.
  std::string opening;
  std::string reaches;
  /// From there back to the grid. Where the game draws at random, everything is tried: the keys left over do
  /// nothing on a cell that is done.
  std::string solution;
};

// Undoes the last arrow first, by putting each opposite at the front: "Down Down Left" gives
// "Right Up Up ".
std::string WayBack(const std::string& way) {
  // Up has no entry, and `at` throws for a missing one: a way may use Down, Left and Right only.
  const std::map<std::string, std::string> opposite{{"Down", "Up "}, {"Left", "Right "}, {"Right", "Left "}};
  std::string back;
  for (const std::string& arrow : Split(way)) back.insert(0, opposite.at(arrow));
  return back;
}

// Tries each letter of the alphabet in front of each given one, as the code is not known in
// advance: "AA Enter AC Enter " and so on. The 14 letters passed for MESSAGE SECRET make 26 x 14 =
// 364 pairs.
std::string EveryPairFor(std::string_view letters) {
  std::string keys;
  for (char coded = 'A'; coded <= 'Z'; ++coded) {
    for (const char plain : letters) keys += std::string{coded, plain} + " Enter ";
  }
  return keys;
}

// A letter's rank, from A = 0, splits into Up presses, its quotient by 3, and Down presses, the
// remainder. L has rank 11: Up three times, Enter, Down twice, Enter. The word must be in
// capitals, as lower-case letters would give ranks from 32.
std::string NotesOf(std::string_view word) {
  std::string keys;
  for (const char letter : word) {
    keys += Times((letter - 'A') / 3, "Up") + "Enter " + Times((letter - 'A') % 3, "Down") + "Enter ";
  }
  return keys;
}

// Home before each item makes its number count from the top, whatever was selected last; 0 is the
// first item, reached with no Down.
std::string Syllables(std::initializer_list<int> items) {
  std::string keys;
  for (const int item : items) keys += "Home " + Times(item, "Down") + "Enter ";
  return keys + "End Enter ";
}

std::vector<Game> Games() {
  // Rows are numbered from 1, with the start of the grid in the first: row(3) is two Downs.
  const auto row = [](int number) { return Times(number - 1, "Down"); };
  return {
      {"", "", "CHOIX  MULTIPLE", "Down Down Enter Space"},
      {row(2), "", "PENDU", "fuselage Space Space"},
      {row(3), "Space", "mot nouveau", Times(8, "Enter Up") + "Down Down"},
      {row(3) + "Left", "", "MELANGEES", "hublot Space 9 Enter Space"},
      {row(3) + "Right", "F1", "Pour annuler", "planeur Enter Space"},
      {row(4), "", "J'ai fini", Times(3, "Down Enter Down") + "Enter Space"},
      {row(4) + "Left", "", "A  GAUCHE", "radar Space Space"},
      {row(4) + "Left Left", "", "GRILLE", "hangar Space Space"},
      {row(4) + "Left Left Left", "", "MESSAGE SECRET", EveryPairFor("ACEHILMNOPRSTU") + "Space Space"},
      {row(4) + "Right", "", "A  DROITE", "soute Space Space"},
      {row(4) + "Right Right", "Space", "Ecris le mot", "derive Enter Space Space"},
      {row(4) + "Right Right Right", "Space", "SEGMENTS", "cabine Space Space"},
      {row(4) + "Left Left Down", "Down Enter Space Enter", "ZIGZAGS", "Enter helice Space Space"},
      {row(4) + "Left Left Left Down", "Enter Space", "d'entendre", "c Space a Space r Space g Space o Space"},
      {row(4) + "Right Right Down", "Enter Space", "ATTRAPE LETTRES", Times(100, "... x")},
      {row(4) + "Right Right Right Down", "Enter", "lettres vertes", "reacteur Space Space"},
      {row(5), "", "Calcule", "16 Enter 9 Enter 19 Enter 20 Enter 5 Enter Space Space"},
      {row(6), "Space Space", "Quelle est la", NotesOf("AILE") + "Space Space"},
      {row(7), "", "MOT ENTIER", Syllables({4, 7, 2}) + Syllables({6, 1}) + Syllables({3, 0, 5}) + "Space"},
      {row(8), "Space", "Encore une lettre", "envergure Space Space 38 Enter Space"},
      {row(8) + "Left", "Space Enter Space", "carburant", "kerosene Space Space"},
      {row(8) + "Right", "Space", "Voir une tranche", "cockpit Space Space"},
  };
}

// "n" turns down an unfinished theme, if the pupil has one.
std::string ToGrid(const std::string& pupil) { return "Enter " + pupil + " Enter n Space Enter Space Space "; }

}  // namespace

std::vector<Scenario> Scenarios() {
  const std::string grid = ToGrid("@");
  const std::string stop_with_10 = grid + "Enter Down Down Enter Space Esc Space ";
  const std::string hangman = "Down Enter fuselage Space Space ";
  const std::string resume = "Enter @ Enter o Space Space ";
  // The record ends up with somebody else: the bystander's, once beaten, would look like a result lost.
  std::vector<Scenario> scenarios = {
      {stop_with_10 + ToGrid("CHAMPION") + hangman + "Esc", "tu n'as pas fini"},
      {stop_with_10 + resume + Times(3, "Down") + "Enter Down " + Times(9, "Enter") + "F2 Down Enter Esc",
       "Tu as battu le record"},
      {stop_with_10 + "Down Enter @ Enter", "sont sur ta disquette"},
      {"End Up Up Enter MAITRE Enter OUI Enter", "Fichier effacé"_cp},
      {grid + "Enter F3", "Retour-jeu"},
      {grid + "Down Down Left Enter hublot Space", "Combien de hublots"},
  };
  // Leaving off once first gives the n in `grid` an unfinished theme to turn down.
  std::string whole_theme = stop_with_10 + grid;
  for (const auto& [way, opening, reaches, solution] : Games()) {
    const std::string entry = Joined({way, "Enter", opening, ""});
    scenarios.push_back({grid + entry, reaches});
    // Each game must end back on the top cell, since the next way is counted from there; without
    // WayBack the arrows would add up.
    whole_theme += Joined({entry, solution, WayBack(way)});
  }
  // Added after the loop, once whole_theme holds the keys of every game.
  scenarios.push_back({whole_theme, "RECAPITULATION"});
  scenarios.push_back({whole_theme + "F2 Down Enter", "tu as fini le thème"_cp});
  return scenarios;
}

}  // namespace preau::wordquiz
