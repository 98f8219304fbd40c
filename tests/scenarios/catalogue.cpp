#include "tests/scenarios.h"

namespace preau::catalogue {

std::vector<Scenario> Scenarios() {
  return {
      {"Enter", "je vous en offre"},
      {"Down Down Enter", "fiches de conjugaison"},
      {"End Up Up Enter Space", "CODE POSTAL"},
      // The order form is printed with the screen-copy key.
      {"End Up Up Enter Space PrintScreen", "CODE POSTAL"},
  };
}

}  // namespace preau::catalogue
