/*
 * Writes a multiplication out as lines of equal width and keeps count of what is uncovered. The
 * constructor picks the given digit, marks it as tried everywhere and counts the others; Propose
 * then raises the found count towards that total.
 */
#include "mentalgames/puzzle/multiplication.h"

#include <algorithm>

#include "toolkit/platform/text.h"

namespace preau::mentalgames {
namespace {

constexpr int kLeastMultiplicand = 1111;
constexpr int kLeastMultiplier = 111;

// `shift` blanks on the right move a partial product left: 1234 shifted by 1 has 6 blanks before
// it and 1 after.
std::string Aligned(const std::string& digits, int shift = 0) {
  return Blanks(Multiplication::kColumns - Length(digits) - shift) + digits + Blanks(shift);
}

std::vector<std::string> WrittenOut(int multiplicand, int multiplier) {
  const std::string top = std::to_string(multiplicand);
  std::vector<std::string> lines = {Aligned(top), Aligned(std::to_string(multiplier))};
  for (int rest = multiplier, shift = 0; rest > 0; rest /= 10, ++shift) {
    const int digit = rest % 10;
    // For 1234 x 205 the partial products are 6170, 0000 and 2468, each one column further left.
    // The zero keeps a full row.
    lines.push_back(Aligned(digit == 0 ? Repeat('0', Length(top)) : std::to_string(multiplicand * digit), shift));
  }
  lines.push_back(Aligned(std::to_string(multiplicand * multiplier)));
  return lines;
}

// Gives 1111 to 9998, or 111 to 998, so the number of digits is fixed.
int DrawFactor(Random& random, int least) { return least + random.Below(8 * least); }

}  // namespace

Multiplication::Multiplication(int multiplicand, int multiplier) : lines_(WrittenOut(multiplicand, multiplier)) {
  const std::string all = Joined(lines_);
  for (char digit = '1'; digit <= '9'; ++digit) {
    if (std::ranges::count(all, digit) >= std::ranges::count(all, given_)) given_ = digit;
  }
  for (auto& column : tried_) column.set(given_ - '0');
  to_find_ = static_cast<int>(std::ranges::count_if(all, [&](char c) { return IsDigit(c) && c != given_; }));
}

// The product is the longest line, so its first digit is the leftmost of all.
int Multiplication::FirstColumn() const { return static_cast<int>(lines_.back().find_first_not_of(' ')); }

// A second call with the same column and digit would count its finds twice, and Solved compares
// for equality.
void Multiplication::Propose(int column, char digit) {
  tried_[column].set(digit - '0');
  ++proposals_;
  for (const std::string& line : lines_) {
    if (line[column] == digit) ++found_;
  }
}

Multiplication DrawMultiplication(Random& random) {
  const int multiplicand = DrawFactor(random, kLeastMultiplicand);
  return {multiplicand, DrawFactor(random, kLeastMultiplier)};
}

}  // namespace preau::mentalgames
