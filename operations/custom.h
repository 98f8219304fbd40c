// The operations that the teacher makes to measure, and their file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "operations/calculation.h"
#include "toolkit/platform/folder.h"

namespace preau::operations {

inline constexpr int kMostCustomOperations = 100;
inline constexpr int kLongestTitle = 40;
inline constexpr std::string_view kSigns = "+-x:";

/// What one field of a definition may hold.
struct Limits {
  Decimal lowest;
  Decimal highest;
  int places = 0;

  [[nodiscard]] bool Allow(Decimal number) const {
    return number >= lowest && number <= highest && PlacesOf(number) <= places;
  }
};

inline constexpr Limits kOperandCountLimits{Scaled(2), Scaled(4)};
inline constexpr Limits kPlacesLimits{Scaled(0), Scaled(3)};
inline constexpr Limits kToleranceLimits{Scaled(0), Scaled(1000), 3};
/// The clock's bar has room for no more seconds.
inline constexpr Limits kSecondsLimits{Scaled(3), Scaled(48)};

/// For a number of an operand that has that many places.
constexpr Limits OperandLimits(Decimal lowest, int places) { return {lowest, Scaled(99999), places}; }

struct CustomOperation {
  std::string title;
  Recipe recipe;
  int seconds = 0;
};

std::vector<CustomOperation> LoadCustomOperations(Folder& files);
void SaveCustomOperations(Folder& files, const std::vector<CustomOperation>& operations);

}  // namespace preau::operations
