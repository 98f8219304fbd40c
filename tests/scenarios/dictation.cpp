#include "tests/scenarios.h"

namespace preau::dictation {

std::vector<Scenario> Scenarios() {
  // The first entry at each gap. The blank ends the pause after a wrong choice, and a menu ignores it.
  const auto guesses = [](int count) { return Joined(std::vector<std::string>(count, "Enter Space ")); };
  const std::string new_pupil = "Enter @ Enter Down Enter ";
  const std::string bananas = new_pupil + "Enter Enter Space ";
  const std::string erased_words = bananas + guesses(10) + "Space ";
  const std::string revealed = Joined(std::vector<std::string>(21, "F1 "));
  const std::string teacher = "Down Down Down Enter MAITRE Enter ";
  return {
      // Five errors on "a ou à": the bystander is left with a revision to do.
      {new_pupil + "End Up Enter Enter " + guesses(10), "Ecris ton nom"},
      {"Enter TEMOIN Enter", "exercice de révision"_cp},
      {"Enter TEMOIN Enter Space " + guesses(9) + "Enter", "Pour trouver"},
      {new_pupil + "Enter", "Quel texte"},
      {new_pupil + "Down Enter Enter", "Tu vas essayer"},
      {new_pupil + "Down Down Down Enter End Enter Space", "Choisis ta réponse"_cp},
      {bananas + "Enter Esc", "vouloir arrêter"_cp},
      {erased_words, "Ecris le mot"},
      {erased_words + revealed + "Space", "Pour trouver"},
      {"Down Enter TEMOIN Enter", "TEMOIN.MRF"},
      {"Down Down Enter Enter", "3 phases"},
      {teacher + "Enter Enter Space", "Nombre d'erreurs"},
      {teacher + "Enter Enter Space Down Enter Space", "FICHIER DES ELEVES"},
      {teacher + "Down Enter Space", "FICHIER DES ELEVES"},
      {teacher + "Down Down Enter Enter Down Enter", "Liste Vide"},
      {teacher + "Down Down Down Enter Down Enter OUI Enter", "TRAVAIL des"},
      {teacher + "End Up Enter CRAIE Enter", "Pour continuer"},
  };
}

}  // namespace preau::dictation
