/*
 * Lists scenarios that mostly open with a menu letter, from a to j, then log a pupil in or give
 * the teacher's code. The first has no letter and confirms the item already selected.
 */
#include "tests/scenarios.h"

namespace preau::numeration {

std::vector<Scenario> Scenarios() {
  // It follows the menu letter, so it must not begin with one: "a " + pupil gives "a Enter @ Enter
  // Space ".
  const std::string pupil = "Enter @ Enter Space ";
  const std::string code = "Enter MAITRE Enter ";
  return {
      {pupil + "Enter Enter 0 Enter Esc", "Tu travailles encore"},
      {"a " + pupil + "e Enter", "Range ces nombres"},
      {"b " + pupil + "e Enter c Enter F1", "2.985"},
      {"c " + pupil + "e Enter", "dans cet encadrement"},
      {"d " + pupil + "d Enter", "En chiffres"},
      {"e " + pupil + "c Enter c Enter 0 Enter", "Chaque chiffre"},
      {"f " + pupil + "Enter 0 Enter", "trop petit"},
      {"g " + pupil + "e Enter Space 0 Enter 0 Enter", "Je fais clignoter"},
      {"g " + pupil + "h Enter Space 0 Enter", "Utilise le tableau"},
      {"h Enter TEMOIN Enter", "sont sur ta disquette"},
      {"i Enter b Enter", "Les aides"},
      {"j Enter Enter Enter F2", "LISTE DES ELEVES"},
      {"j Enter b " + code + "Enter", "La liste est vide"},
      {"j Enter c " + code + "F2 OUI Enter", "RESULTATS  DETRUITS"},
  };
}

}  // namespace preau::numeration
