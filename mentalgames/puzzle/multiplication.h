// A multiplication written out in full, and what the pupil has uncovered of it.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "toolkit/platform/random.h"

namespace preau::mentalgames {

/// Columns count from 0 at the left; the units are in the last one.
class Multiplication {
 public:
  static constexpr int kColumns = 11;

  /// The most frequent digit, or the larger of two as frequent, is given.
  Multiplication(int multiplicand, int multiplier);

  /// The two numbers, the partial products and the product, each `kColumns` wide.
  [[nodiscard]] const std::vector<std::string>& Lines() const { return lines_; }
  /// The leftmost column that holds a digit.
  [[nodiscard]] int FirstColumn() const;
  [[nodiscard]] char Given() const { return given_; }

  /// A digit shows wherever it has been tried.
  [[nodiscard]] bool WasTried(int column, char digit) const { return tried_[column][digit - '0']; }
  /// For a digit that has not been tried in that column.
  void Propose(int column, char digit);

  [[nodiscard]] int Proposals() const { return proposals_; }
  /// The given digits are not counted.
  [[nodiscard]] int Found() const { return found_; }
  [[nodiscard]] bool Solved() const { return found_ == to_find_; }

 private:
  std::vector<std::string> lines_;
  std::array<std::bitset<10>, kColumns> tried_{};
  char given_ = '0';
  int to_find_ = 0;
  int found_ = 0;
  int proposals_ = 0;
};

/// The level of the draw: four digits by three.
inline constexpr int kPuzzleLevel = 4;

Multiplication DrawMultiplication(Random& random);

}  // namespace preau::mentalgames
