// The prepared kinds of operation, numbered from 0: additions, subtractions, multiplications, then divisions.
#pragma once

#include <string_view>

#include "operations/calculation.h"

namespace preau::operations {

inline constexpr int kKindsPerSign = 26;
inline constexpr int kKindCount = 4 * kKindsPerSign;

Recipe RecipeOf(int kind);
/// The seconds that the kind adds to the clock.
int TimeFactorOf(int kind);

/// It ends with the kind's difficulty, from (1) to (5). A short one has no upper line.
struct Description {
  std::string_view upper;
  std::string_view lower;
};

Description DescriptionOf(int kind);

}  // namespace preau::operations
