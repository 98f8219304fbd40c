/*
 * Computes with two integers, the whole part and a fraction counted in units of 10^-14, so that no
 * rounding creeps in.
 */
#include "numeration/decimal.h"

#include "toolkit/platform/text.h"

namespace preau::numeration {

// "12.50" gives digits 1250 and 2 places. A text without digits gives 0, and a second point ends
// the reading.
Decimal Decimal::Typed(std::string_view text) {
  long long digits = 0;
  int places = 0;
  bool after_point = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      digits = digits * 10 + (c - '0');
      if (after_point) ++places;
    } else if (c == '.' && !after_point) {
      after_point = true;
    } else if (c != ' ') {
      break;
    }
  }
  return Decimal(digits, places);
}

std::string Decimal::Decimals() const {
  // The leading 1 keeps the zeros that follow the point.
  const std::string digits = std::to_string(kOne + fraction_);
  // The index of the last non-zero digit is also the number of decimals: .05 is held as 105 and
  // zeros, index 2, hence "05". A zero fraction gives index 0 and an empty text.
  return digits.substr(1, digits.find_last_not_of('0'));
}

int Decimal::Places() const { return Length(Decimals()); }

// Only the point moves: 4.5 shifted by 2 is 45 with 1 - 2 = -1 places, or 450.
Decimal Decimal::Shifted(int exponent) const {
  return Decimal(std::stoll(std::to_string(whole_) + Decimals()), Places() - exponent);
}

std::string Decimal::PointAndDecimals(int least_places) const {
  const std::string decimals = Decimals() + Repeat('0', least_places - Places());
  return decimals.empty() ? "" : "." + decimals;
}

std::string Decimal::Text(int least_places) const {
  return std::to_string(whole_) + PointAndDecimals(least_places);
}

std::string Decimal::Grouped(int least_places) const { return TROICHIF(whole_) + PointAndDecimals(least_places); }

Decimal Decimal::operator+(Decimal other) const {
  Decimal sum(whole_ + other.whole_ + (fraction_ + other.fraction_) / kOne);
  sum.fraction_ = (fraction_ + other.fraction_) % kOne;
  return sum;
}

Decimal Decimal::operator-(Decimal other) const {
  // Borrows when needed: 1.07 - 0.1 leaves 0 whole and 1 + 0.07 - 0.10 = 0.97.
  Decimal difference(whole_ - other.whole_ - (fraction_ < other.fraction_ ? 1 : 0));
  difference.fraction_ = (kOne + fraction_ - other.fraction_) % kOne;
  return difference;
}

std::string TROICHIF(long long number) {
  std::string text = std::to_string(number);
  // Goes from right to left, so an inserted blank does not move the places still to come.
  for (int at = Length(text) - 3; at > 0; at -= 3) text.insert(at, 1, ' ');
  return text;
}

}  // namespace preau::numeration
