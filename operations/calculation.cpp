/*
 * Draws calculations at random and keeps those that can be asked and answered. A draw picks each
 * operand, may shuffle them, then works out the result as an exact fraction and turns down what is
 * too wide, undefined, not positive in a subtraction, or too long to type. Draws repeat until ten
 * different questions are found or the limit is reached. The same fixed draws test a recipe and
 * complete a series that luck left short, so a recipe that passes the test can fill its series.
 */
#include "operations/calculation.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <span>
#include <utility>

#include "operations/assessment.h"
#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"

namespace preau::operations {
namespace {

// Twelve digits and a sign stop short of the clock's bar, and keep every fraction below within 64 bits.
constexpr int kWidestQuestion = 516;
constexpr int kMostDraws = 50'000;

using Numbers = std::vector<Decimal>;

struct Fraction {
  long long top;
  long long bottom;
};

// Lowest terms keep the later products small: 2.5 is 2,500,000 millionths, and the common divisor
// of 500,000 makes it 5/2.
Fraction FractionOf(Decimal number) {
  const long long common = std::gcd(number.millionths, Decimal::kOne);
  return {number.millionths / common, Decimal::kOne / common};
}

Fraction Combine(Fraction a, Sign sign, Fraction b) {
  switch (sign) {
    case Sign::Plus: return {a.top * b.bottom + b.top * a.bottom, a.bottom * b.bottom};
    case Sign::Minus: return {a.top * b.bottom - b.top * a.bottom, a.bottom * b.bottom};
    case Sign::Times: return {a.top * b.top, a.bottom * b.bottom};
    case Sign::Divided: break;
  }
  // A zero divisor makes the bottom zero, and it stays zero through the divisions that follow;
  // Solve turns such a draw down.
  return {a.top * b.bottom, a.bottom * b.top};
}

Fraction Evaluate(const Numbers& numbers, Sign sign) {
  Fraction value = FractionOf(numbers.front());
  for (const Decimal number : std::span(numbers).subspan(1)) value = Combine(value, sign, FractionOf(number));
  return value;
}

std::optional<Decimal> DrawOperand(Random& random, const Operand& operand) {
  // The division drops any remainder, so the highest value is drawn only when whole steps reach
  // it: 2 to 9 by 3 gives 2, 5 and 8.
  const long long steps = (operand.highest.millionths - operand.lowest.millionths) / operand.step.millionths;
  const Decimal number{operand.lowest.millionths +
                       random.Between(0, static_cast<int>(steps)) * operand.step.millionths};
  // Brings the last place to the units: 3.47 with two places becomes 347, then 7.
  const long long last = number.millionths / Scaled(1, operand.places).millionths % 10;
  if (operand.last_digit != LastDigit::Any && last == 0) return std::nullopt;
  if (operand.last_digit == LastDigit::OneToFive && last > 5) return std::nullopt;
  return number;
}

int DigitSum(Decimal number) {
  int sum = 0;
  for (long long rest = number.millionths; rest > 0; rest /= 10) sum += static_cast<int>(rest % 10);
  return sum;
}

// NoCarry looks at the first two operands only. 27 + 15 = 42 has digits adding up to 6 against 15,
// so it carries; 23 + 15 = 38 gives 11 on both sides.
bool Suits(const Recipe& recipe, const Numbers& numbers, Decimal result) {
  const int way = recipe.sign == Sign::Minus ? -1 : 1;
  switch (recipe.twist) {
    // Each carry or borrow moves the sum of the result's digits by nine.
    case Twist::NoCarry: return DigitSum(result) == DigitSum(numbers[0]) + way * DigitSum(numbers[1]);
    case Twist::SmallDigits: return DigitSum(numbers[0]) < 10;
    default: return true;
  }
}

std::string QuestionOf(const Numbers& numbers, Sign sign) {
  std::vector<std::string> texts;
  for (const Decimal number : numbers) texts.push_back(CommaText(number));
  return Joined(texts, std::string{static_cast<char>(sign)});
}

std::optional<Calculation> Solve(const Recipe& recipe, const Numbers& numbers) {
  std::string question = QuestionOf(numbers, recipe.sign);
  // Must come before Evaluate, whose products fit in 64 bits only because the width bounds the
  // digits.
  if (QuestionWidth(question) > kWidestQuestion) return std::nullopt;
  const auto [top, bottom] = Evaluate(numbers, recipe.sign);
  if (bottom == 0 || (recipe.sign == Sign::Minus && top <= 0)) return std::nullopt;

  const Decimal result{top * Decimal::kOne / bottom};
  if (!Suits(recipe, numbers, result)) return std::nullopt;
  std::string answer = CommaText(result);
  // A result that six decimals cannot hold, or that is too long to type, needs a tolerance: 10 : 3
  // with 0.01 is kept as 3.333333 and shown as 3,33.
  if (top * Decimal::kOne % bottom != 0 || Length(answer) > recipe.longest_result) {
    if (recipe.tolerance == Decimal{}) return std::nullopt;
    answer = CommaText(Rounded(result, PlacesOf(recipe.tolerance)));
  }
  if (Length(answer) > recipe.longest_result) return std::nullopt;
  return Calculation{std::move(question), result, std::move(answer), recipe.tolerance};
}

/// Adds new calculations until the series is whole, and says whether it is.
bool Complete(std::vector<Calculation>& series, Random& random, const Recipe& recipe) {
  for (int draw = 0; draw < kMostDraws && Count(series) < kSeriesLength; ++draw) {
    const std::optional<Calculation> next = MakePreparedOperation(random, recipe);
    // Only the text is compared, so 3+4 and 4+3 count as two calculations.
    if (next && std::ranges::count(series, next->question, &Calculation::question) == 0) series.push_back(*next);
  }
  return Count(series) == kSeriesLength;
}

// Counts on a new Random giving the same draws each time.
bool CompleteFromFixedDraws(std::vector<Calculation>& series, const Recipe& recipe) {
  Random fixed;
  return Complete(series, fixed, recipe);
}

}  // namespace

// The gap is measured from the unrounded result: for 3.333333 within 0.01, 3,34 passes and 3,35
// does not. Text that is no number is wrong.
bool Calculation::Accepts(std::string_view typed) const {
  const std::optional<Decimal> number = ParseDecimal(typed);
  return number && std::abs(number->millionths - result.millionths) <= tolerance.millionths;
}

// A comma takes 9 pixels instead of 39: 14 characters, one of them a comma, make exactly 516.
int QuestionWidth(std::string_view question) {
  return 39 * Length(question) - 30 * static_cast<int>(std::ranges::count(question, ','));
}

std::optional<Calculation> MakePreparedOperation(Random& random, const Recipe& recipe) {
  Numbers numbers;
  for (const Operand& operand : recipe.operands) {
    const std::optional<Decimal> number = DrawOperand(random, operand);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  if (recipe.twist == Twist::AnyOrder) random.Shuffle(numbers);
  return Solve(recipe, numbers);
}

bool IsPlayable(const Recipe& recipe) {
  std::vector<Calculation> series;
  return CompleteFromFixedDraws(series, recipe);
}

// A partial series is kept. For a playable recipe with 7 found, at most 7 of the ten fixed
// calculations repeat them, which leaves at least 3 to add.
std::vector<Calculation> DrawSeries(Random& random, const Recipe& recipe) {
  std::vector<Calculation> series;
  // When good draws are rare, luck may run out: those that proved the recipe playable make up the number.
  if (!Complete(series, random, recipe) && !CompleteFromFixedDraws(series, recipe)) {
    throw RunFailure("opération"_cp, "elle ne donne pas dix calculs différents"_cp);
  }
  return series;
}

}  // namespace preau::operations
