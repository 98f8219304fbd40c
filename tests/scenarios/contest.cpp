/*
 * Lists short key sequences, three of them through "d Enter", with the text each reaches.
 */
#include "tests/scenarios.h"

namespace preau::contest {

std::vector<Scenario> Scenarios() {
  return {
      {"b Enter", "TAVIPROG"},
      {"d Enter", "Imprimer cet"},
      {"d Enter b Enter", "Branchez votre imprimante"},
      {"d Enter b Enter Space", " Informations "},
  };
}

}  // namespace preau::contest
