#include "tests/scenarios.h"

namespace preau::themes {
namespace {

/// Chooses each of these menu items by its letter, and follows each choice with `then`.
std::string Choosing(std::string_view letters, const std::string& then = "") {
  std::string keys;
  for (const char letter : letters) keys += letter + (" Enter " + then);
  return keys;
}

}  // namespace

std::vector<Scenario> Scenarios() {
  // Each leads to the first screen of its step, by the answers of the theme AVION.
  const std::string step1 = "Enter @ Enter b Enter Space Enter Space ";
  const std::string step2 = step1 + Choosing("aaaaaa", "Enter ") + "Enter ";
  const std::string step3 = step2 + Choosing("fighbde", "Space ") + "Enter ";
  const std::string step4 = step3 + "OCKPIT UBLOT USELAGE LANEUR SCALE OUTE Enter ";
  const std::string step5 = step4 + Choosing("efhbdg") + "Space Enter ";
  const std::string step6 = step5 + "Space " + Choosing("dgbea") + Choosing("ebfda") + Choosing("fdgca") + "Enter ";
  const std::string step7 = step6 + "Space " + Choosing("cbedcde") + "Enter ";
  const std::string step8 = step7 + "Space " + Choosing("33333", "Space ") + "Enter ";
  const std::string list = "d Enter c Enter MAITRE Enter ";
  return {
      // The whole theme comes first, so that a damaged one is played through all its steps.
      {step8 + "Space 000000 Space", "Bravo !"},
      {step1 + "Esc Down Enter", "Tu as abandonné"_cp},
      {step1 + "Enter Enter Enter b Enter", "Explication de manche"},
      {step2, "Choisis le mot"},
      {step2 + "b Enter Esc", "Es-tu sûr"_cp},
      {step3 + "x x x", "Le cockpit est"},
      {step4 + "Enter", "A quel mot de la liste"},
      {step5 + "Space d Enter", "PHRASE TERMINEE."},
      {step6 + "Space b Enter", "Les 2 mots rouges"},
      {step7 + "Space", "Dans la ligne jaune"},
      {step8 + "Space", "la case clignotante"},
      {"b Enter TEMOIN Enter", "TEMOIN"},
      {"c Enter Space", "MOYENS UTILISES"},
      {"d Enter Enter Enter", "RESULTATS de TEMOIN"},
      {"d Enter b Enter Space", "Imprimer les"},
      {list + "Enter Enter", "Confirmez-vous la suppression"},
      {list + "Enter Enter Down Enter Enter", "LISTE VIDE"},
      {list + "b Enter OUI Enter Enter", "LISTE VIDE"},
  };
}

}  // namespace preau::themes
