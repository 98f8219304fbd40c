/*
 * Lists key sequences that go through the menus by letter, each with its proof on screen. Where an
 * entry ends in "...", half a minute passes before the screen is checked.
 */
#include "tests/scenarios.h"

namespace preau::mentalgames {

std::vector<Scenario> Scenarios() {
  return {
      {"Space Enter b Enter Space ...", "bre qui clignote."},
      {"Space Enter Enter Space Space Space", "sur la touche B."},
      {"Space Enter c Enter Space Space Space Space Space", "Sortie du logiciel:"},
      {"Space b Enter Enter Left", "ch.trouv."},
      {"Space b Enter b Enter Enter", "LES BUTS"},
      {"Space c Enter Enter", "BONNE  CHANCE"},
      {"Space c Enter b Enter Space", "Compte de"},
      {"Space c Enter b Enter Space Enter Enter", "la bombe explosera"},
  };
}

}  // namespace preau::mentalgames
