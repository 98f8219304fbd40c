// Numbers in French words, in the traditional spelling: hyphens below a hundred only.
#pragma once

#include <string>

#include "numeration/decimal.h"

namespace preau::numeration {

/// From 1 to 999 999, with three decimals at most: "deux cent un", "trois unités et cinq centièmes".
std::string InWords(Decimal number);

}  // namespace preau::numeration
