// Numbers with a decimal point, held exactly: no result shows rounding noise.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace preau::operations {

struct Decimal {
  static constexpr int kPlaces = 6;
  static constexpr long long kOne = 1'000'000;

  long long millionths = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in code that the compiler writes.
  auto operator<=>(const Decimal&) const = default;
};

/// `Scaled(25, 1)` is 2.5, and `Scaled(1, places)` the smallest step of a number with that many places.
constexpr Decimal Scaled(long long digits, int places = 0) {
  for (int place = places; place < Decimal::kPlaces; ++place) digits *= 10;
  return {digits};
}

constexpr int WholePart(Decimal number) { return static_cast<int>(number.millionths / Decimal::kOne); }

/// How many digits it takes after the point.
int PlacesOf(Decimal number);

/// For a number that is not negative. A half goes up.
Decimal Rounded(Decimal number, int places);

/// A number that is not negative, as a file holds it: "12", "0.5".
std::string PointText(Decimal number);
/// The same as a pupil writes it: "0,5".
std::string CommaText(Decimal number);

/// Digits with at most one point or comma among them; nothing for any other text.
std::optional<Decimal> ParseDecimal(std::string_view text);

}  // namespace preau::operations
