// The ten operations of a climb.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform/random.h"

namespace preau::mentalgames {

struct Operation {
  std::string text;
  int result;
};

/// The operations A to J. Their results are all different, and 1 at least.
std::vector<Operation> DrawOperations(Random& random);

}  // namespace preau::mentalgames
