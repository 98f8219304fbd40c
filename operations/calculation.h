// How calculations are drawn, for the prepared kinds and for the teacher's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operations/decimal.h"
#include "toolkit/platform/random.h"

namespace preau::operations {

/// What the answer box holds, comma included.
inline constexpr int kLongestAnswer = 6;

enum class Sign : char { Plus = '+', Minus = '-', Times = 'x', Divided = ':' };

/// What the digit in an operand's last place may be.
enum class LastDigit { Any, NotZero, OneToFive };

/// The numbers from `lowest` up to `highest`, `step` apart.
struct Operand {
  int places;
  Decimal lowest;
  Decimal highest;
  Decimal step;
  LastDigit last_digit = LastDigit::Any;
};

enum class Twist {
  None,
  AnyOrder,     ///< The operands change places.
  NoCarry,      ///< No column carries or borrows.
  SmallDigits,  ///< The first operand's two digits add up to one digit, as the trick for 11 needs.
};

struct Recipe {
  Sign sign = Sign::Plus;
  std::vector<Operand> operands;
  Twist twist = Twist::None;
  int longest_result = kLongestAnswer;
  /// How far from the result an answer may be. With none, every result is exact.
  Decimal tolerance{};
};

struct Calculation {
  std::string question;
  Decimal result;
  /// The result as it is shown: rounded, where a tolerance allows it and it would not fit.
  std::string answer;
  Decimal tolerance;

  [[nodiscard]] bool Accepts(std::string_view typed) const;
};

/// The pixels that a question takes in big digits.
int QuestionWidth(std::string_view question);

/// One draw. Nothing when it breaks the recipe, does not fit the screen or has no answer that can be typed.
std::optional<Calculation> MakePreparedOperation(Random& random, const Recipe& recipe);

/// Whether `DrawSeries` is sure to succeed.
bool IsPlayable(const Recipe& recipe);

/// Ten different calculations, or a run-time failure.
std::vector<Calculation> DrawSeries(Random& random, const Recipe& recipe);

}  // namespace preau::operations
