/*
 * Builds a list of scenarios, each a string of key names paired with a text that the screen should
 * then show. Longer strings are made from shorter ones, so a change to one prefix moves every
 * scenario that starts with it. Each building block ends with a space, so that more keys can be
 * appended directly.
 */
#include "tests/scenarios.h"

namespace preau::storyindex {

std::vector<Scenario> Scenarios() {
  const std::string newcomer = "Enter @ Enter Down Enter Space Space ";
  const std::string known = "Enter TEMOIN Enter ";
  const std::string story = known + "Enter Space ";
  const std::string give_up = "Esc Down Enter ";
  const std::string teacher = "End Up Up Enter ";
  const std::string list = teacher + "Down Enter MAITRE Enter ";
  std::string every_word;
  for (const std::string word : {"chat", "table", "regarde", "poisson", "bocal", "patte"}) {
    // Right goes before each word but the first: "Enter e chat Enter Right Enter e table Enter ".
    every_word += (every_word.empty() ? "" : "Right ") + ("Enter e " + word + " Enter ");
  }
  // The first scenario leaves 150 points.
  std::string into_debt;
  // With the one added in the table, four games are given up in a row.
  for (int game = 0; game < 3; ++game) into_debt += story + give_up + "Space ";
  return {
      {newcomer + "Enter Space " + give_up, "Tu as abandonné."_cp},
      {story + every_word, "Tu gagnes"},
      {newcomer, "Textes Niveau 2"},
      {known + "End Enter Space Down Enter Home Enter", "Voir l'index"},
      {story + "Enter i", "comme dans un dictionnaire"},
      {story + "Enter e ch", "Ecris le mot."},
      {story + "Enter e chats Enter", "terminaison"},
      {story + "Enter End Up Enter Space", "récris ce"_cp},
      {into_debt + story + give_up, "Tu as des dettes."},
      {"Down Enter TEMOIN Enter", "TEMOIN.vnk"},
      {"Down Down Enter Enter", "PRINCIPE DU JEU"},
      {teacher + "Enter", "TEMOIN"},
      {list + "Enter", "Tapez son"},
      {list + "Enter 1 Enter", "Supprimer un nom"},
      {list + "Down Enter OUI Enter", "Modifier la liste"},
  };
}

}  // namespace preau::storyindex
