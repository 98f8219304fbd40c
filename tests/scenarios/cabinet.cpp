/*
 * Builds key sequences for a game answered in numbers and for the menus around it. Shared prefixes
 * lead to the pupil's game, the teacher's menu and the list behind the code, and the scenarios
 * append to them.
 */
#include "tests/scenarios.h"
#include "toolkit/platform/text.h"

namespace preau::cabinet {
namespace {

// Confirms every number, the last included: "24 20" becomes "24 Enter 20 Enter ".
std::string Answers(std::string_view numbers) { return Joined(Split(numbers), " Enter ") + " Enter "; }

}  // namespace

std::vector<Scenario> Scenarios() {
  const std::string pupil = "Enter @ Enter Down Enter Space ";
  const std::string teacher = "Down Down Down Enter ";
  const std::string list = teacher + "Down Enter MAITRE Enter ";
  // The routes are those of the first cabinet drawn from seed 1.
  const std::string win = Answers(
      "17 19 28 37 46 48 24 33 13 22 72 36 38 47 43 52 26 28 14 42 92 46 39 19 28 30 23 16 9 27 36 32 96 76 "
      "38 40 42 38 34 102 51 44 24 4 54 50 25 5 7 21 30 15 17 10 3 53 33 35 105 98 49 ");
  // These numbers, like the winning route, hold only while `Start` keeps 1 as its default seed.
  const std::string bomb = Answers("24 20");
  return {
      {pupil + win, "BRAVO"},
      {pupil + bomb, "La bombe est amorcée"_cp},
      {pupil + bomb + Answers("998"), "Maladroit"},
      {pupil + Answers("17 19 28 1 1 1 1 1 1"), "se referme"},
      {pupil + "F6 Esc", "Demande d'arrêt"_cp},
      {"t Enter TEMOIN Enter", "sont sur ta disquette"},
      {"Down Down Enter Space Space Space Space", "Tu remarques"},
      {teacher + "Enter", "TEMOIN"},
      {list + "Enter 1 Enter", "Supprimer un nom"},
      {list + "Down Enter", "effacer toute la liste"},
      {list + "Down Enter OUI Enter " + teacher + "Enter", "Liste vide"},
  };
}

}  // namespace preau::cabinet
