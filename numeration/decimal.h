// Exact decimal numbers: in binary floating point, 1.07 less a tenth is not 0.97.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace preau::numeration {

constexpr long long PowerOfTen(int exponent) { return exponent > 0 ? 10 * PowerOfTen(exponent - 1) : 1; }

/// A number that is not negative.
class Decimal {
 public:
  /// On either side of the point.
  static constexpr int kMostDigits = 14;

  /// `Decimal(45, 1)` is 4.5, and `Decimal(45, -2)` is 4500.
  constexpr explicit Decimal(long long digits = 0, int places = 0)
      : whole_(digits * PowerOfTen(-places) / PowerOfTen(places)),
        fraction_(digits % PowerOfTen(places) * PowerOfTen(kMostDigits - places)) {}

  /// What a pupil typed, of `kMostDigits` characters at most. Blanks are ignored, and reading stops at the
  /// first character that cannot continue a number.
  static Decimal Typed(std::string_view text);

  [[nodiscard]] long long Whole() const { return whole_; }
  /// The digits after the point, up to the last one that is not a zero.
  [[nodiscard]] std::string Decimals() const;
  [[nodiscard]] int Places() const;
  /// Times ten to that power.
  [[nodiscard]] Decimal Shifted(int exponent) const;

  /// "0.5", "4500"; zeros are added to make up `least_places`.
  [[nodiscard]] std::string Text(int least_places = 0) const;
  /// The same with the whole part in groups of three digits.
  [[nodiscard]] std::string Grouped(int least_places = 0) const;

  Decimal operator+(Decimal other) const;
  /// `other` is not the greater.
  Decimal operator-(Decimal other) const;
  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is that of the generated comparison.
  auto operator<=>(const Decimal&) const = default;

 private:
  static constexpr long long kOne = PowerOfTen(kMostDigits);

  [[nodiscard]] std::string PointAndDecimals(int least_places) const;

  long long whole_;
  long long fraction_;  // Out of `kOne`.
};

/// Writes a whole number in groups of three digits.
std::string TROICHIF(long long number);

}  // namespace preau::numeration
