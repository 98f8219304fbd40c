#include "tests/scenarios.h"

namespace preau::catalogue {

std::vector<Scenario> Scenarios() {
  return {
      {"Enter", "je vous en offre"},
      {"Down Down Enter", "fiches de conjugaison"},
      {"End Up Up Enter Space", "CODE POSTAL"},
  };
}

}  // namespace preau::catalogue
