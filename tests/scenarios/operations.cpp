#include "tests/scenarios.h"

namespace preau::operations {
namespace {

std::string Times(int count, const std::string& keys) { return Joined(std::vector(count, keys)) + " "; }

}  // namespace

// A calculation is drawn, not printed, so no scenario can stop on one: random keys get there from the grid.
std::vector<Scenario> Scenarios() {
  const std::string new_pupil = "@ Enter n Enter ";
  const std::string grid = "Enter " + new_pupil + "Space ";
  const std::string failed_series = "Enter " + Times(10, "Enter Enter Space");
  const std::string results = "Down Down Down Enter ";
  const std::string list = results + "m Enter MAITRE Enter ";
  const std::string form = "Down Down Down Down Enter c Enter MAITRE Enter Sommes Enter ";
  // With a tolerance of 99 any answer is right, which wins the jokers for the maze.
  const std::string saved = form + Times(10, "Enter") + "Backspace 99 Enter Enter ";
  const std::string custom_login = saved + "Space t Enter Enter ";
  const std::string maze = custom_login + new_pupil + Times(10, "1 Enter") + "Space Space ";
  return {
      {grid + failed_series + "Space Space", "tes jokers"},
      {grid + "Down Left", "ADDITIONS de 4 nombres"},
      {grid + "Down Down Down Left", "DIFF. entre"},
      {grid + "Up Up Up Left", "2,5 x 9"},
      {grid + "Up Left", "DIVISION par 1000"},
      {grid + "Enter ... Esc", "ABANDON"},
      {"Down Enter Space " + grid + failed_series, "trop difficile"},
      {"Down Down Enter Enter", "IDEE GENERALE"},
      {results + "Enter Enter", "Score de TEMOIN"},
      {list + "Enter Enter o Enter", "LA LISTE EST VIDE"},
      {list + "r Enter o", "REMISE A ZERO"},
      {"Down Down Down Down Enter m Enter MAITRE Enter", "Créez-en une avec CREER."_cp},
      {form + "x Enter Backspace 4 Enter", "Nombre 1"},
      {saved + "Space m Enter Enter " + Times(13, "Enter"), "est enregistrée"_cp},
      {maze, "Quelqu'un a déjà commencé"_cp},
      {maze + "F1 F10", "du niveau 1"},
  };
}

}  // namespace preau::operations
