// The table of units of each level of the conversions, and the questions drawn on it.
#pragma once

#include <string>
#include <vector>

#include "numeration/decimal.h"
#include "toolkit/platform/folder.h"
#include "toolkit/platform/random.h"

namespace preau::numeration {

inline constexpr const char* kUnitsFile = "ListUnit.dxl";

struct UnitTable {
  int level;
  /// From the largest unit down, each cell a tenth of the one before. A cell with no name is never asked.
  std::vector<std::string> names;
};

/// A table that allows no question is a run-time failure.
UnitTable LoadUnitTable(Folder& files, int level);

struct Conversion {
  /// Each of its digits falls on a cell of the table.
  Decimal number;
  /// Cells, from 0.
  int from;
  int to;

  [[nodiscard]] Decimal Result() const { return number.Shifted(to - from); }
  /// Whether an answer is less than a ten-thousandth away from the result.
  [[nodiscard]] bool Accepts(Decimal answer) const;
};

Conversion DrawConversion(Random& random, const UnitTable& table);

}  // namespace preau::numeration
