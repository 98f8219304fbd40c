#include "mentalgames/castle/operations.h"

#include <algorithm>
#include <array>
#include <optional>

#include "toolkit/platform/text.h"

namespace preau::mentalgames {
namespace {

enum class Sign : char { Plus = '+', Minus = '-', Times = 'x' };

struct Recipe {
  Sign sign;
  int terms;
  /// An operand is one of the `spread` numbers from `base` up.
  int base;
  int spread;
};

constexpr auto kRecipes = std::to_array<Recipe>({
    {.sign = Sign::Plus, .terms = 2, .base = 1, .spread = 4},
    {.sign = Sign::Plus, .terms = 3, .base = 1, .spread = 3},
    {.sign = Sign::Minus, .terms = 2, .base = 1, .spread = 4},
    {.sign = Sign::Times, .terms = 2, .base = 2, .spread = 4},
    {.sign = Sign::Plus, .terms = 2, .base = 2, .spread = 5},
    {.sign = Sign::Plus, .terms = 3, .base = 2, .spread = 4},
    {.sign = Sign::Minus, .terms = 2, .base = 3, .spread = 5},
    {.sign = Sign::Times, .terms = 2, .base = 3, .spread = 5},
    {.sign = Sign::Plus, .terms = 4, .base = 1, .spread = 3},
    {.sign = Sign::Times, .terms = 2, .base = 2, .spread = 5},
});

/// Far more than it takes to meet the rarest result of a recipe, which comes once in 81 draws.
constexpr int kMostDraws = 1000;

int Apply(Sign sign, int left, int right) {
  if (sign == Sign::Times) return left * right;
  return sign == Sign::Plus ? left + right : left - right;
}

Operation DrawOperation(Random& random, const Recipe& recipe) {
  const int first = recipe.base + random.Below(recipe.spread);
  Operation operation{SignedNumber(first), first};
  for (int term = 1; term < recipe.terms; ++term) {
    const int operand = recipe.base + random.Below(recipe.spread);
    // The longest sum is written tight, to keep clear of the wall.
    if (recipe.terms < 4) operation.text += ' ';
    operation.text += static_cast<char>(recipe.sign) + SignedNumber(operand);
    operation.result = Apply(recipe.sign, operation.result, operand);
  }
  return operation;
}

std::optional<Operation> DrawNext(Random& random, const std::vector<Operation>& earlier) {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    Operation next = DrawOperation(random, kRecipes[earlier.size()]);
    if (next.result >= 1 && std::ranges::count(earlier, next.result, &Operation::result) == 0) return next;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Operation> DrawOperations(Random& random) {
  std::vector<Operation> operations;
  while (operations.size() < kRecipes.size()) {
    if (const std::optional<Operation> next = DrawNext(random, operations)) {
      operations.push_back(*next);
    } else {
      // The earlier operations have taken all four results of the second subtraction.
      operations.clear();
    }
  }
  return operations;
}

}  // namespace preau::mentalgames
