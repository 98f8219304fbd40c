/*
 * Rounds, prints and parses numbers held as a whole count of millionths, so all the arithmetic is
 * on integers. Inside, the separator is a point: ParseDecimal turns commas into points before it
 * looks for one, and CommaText replaces the point as the last step after PointText.
 */
#include "operations/decimal.h"

#include <algorithm>

#include "toolkit/platform/text.h"

namespace preau::operations {
namespace {

/// Turns points into commas.
std::string POINVIRG(std::string text) {
  std::ranges::replace(text, '.', ',');
  return text;
}

std::string CommaToPoint(std::string text) {
  std::ranges::replace(text, ',', '.');
  return text;
}

}  // namespace

// Tries finer and finer steps until the number is a multiple of one. For 2.5, held as 2500000, a
// step of 1000000 leaves 500000 and a step of 100000 leaves 0, so the answer is 1. It stops at 6
// at the latest, where the step is 1.
int PlacesOf(Decimal number) {
  int places = 0;
  while (number.millionths % Scaled(1, places).millionths != 0) ++places;
  return places;
}

Decimal Rounded(Decimal number, int places) {
  const long long unit = Scaled(1, places).millionths;
  // Adding half a step turns the cut made by integer division into rounding: 2.25 to one place is
  // 2250000 + 50000, which gives 23 steps of 100000, so 2.3. Division cuts towards zero, hence the
  // need for a number that is not negative.
  return {(number.millionths + unit / 2) / unit * unit};
}

std::string PointText(Decimal number) {
  std::string whole = std::to_string(number.millionths / Decimal::kOne);
  // Sets how many digits are kept, so no useless zeros are printed. For 12.05 it is 2: the rest,
  // 50000, becomes 1050000, and two characters after the 1 give "05".
  const int places = PlacesOf(number);
  if (places == 0) return whole;
  // The leading 1 keeps the zeros that follow the point.
  return whole + '.' + std::to_string(Decimal::kOne + number.millionths % Decimal::kOne).substr(1, places);
}

std::string CommaText(Decimal number) { return POINVIRG(PointText(number)); }

std::optional<Decimal> ParseDecimal(std::string_view text) {
  // Twelve digits scaled by a million stay below 10 to the 18th, which fits in a long long.
  constexpr int kMostDigits = 12;
  std::string digits = CommaToPoint(std::string(text));
  int places = 0;
  // Takes out the first separator and counts the digits behind it: "12.5" becomes "125" with 1
  // place. A second separator stays in and fails the digit test below.
  if (const std::size_t point = digits.find('.'); point != std::string::npos) {
    digits.erase(point, 1);
    places = static_cast<int>(digits.size() - point);
  }
  // The empty case has to be caught here, which includes a lone comma: the digit test accepts an
  // empty text, and stoll would then throw.
  if (digits.empty() || Length(digits) > kMostDigits || places > Decimal::kPlaces) return std::nullopt;
  // Signs and spaces are refused too, so a parsed number is never negative.
  if (!std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  return Scaled(std::stoll(digits), places);
}

}  // namespace preau::operations
