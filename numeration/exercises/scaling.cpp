// Multiplying and dividing by 10, 100 or 1000.
#include <utility>

#include "numeration/exercises/exercises.h"

namespace preau::numeration {
namespace {

// Levels count from 1, as the level menu gives the chosen row plus one, so the first value must
// stay 1.
enum Level { kWholeResults = 1, kWholeNumbers, kDecimals };

/// What the units digit comes to count, after one, two or three places.
constexpr auto kLarger = std::to_array<const char*>({"dizaines", "centaines", "unités de mille"_cp});
// Both tables are indexed by zeros - 1 and must keep the same length, since DrawScaling takes the
// upper bound of zeros from kLarger alone.
constexpr auto kSmaller = std::to_array<const char*>({"dixièmes"_cp, "centièmes"_cp, "millièmes"_cp});

struct Scaling {
  Decimal number;
  bool multiplies;
  /// Of the 10, 100 or 1000.
  int zeros;

  // The operation only moves the point: 4.57 x 100 is shifted by +2 to 457, and 4.57 : 100 by -2
  // to 0.0457.
  [[nodiscard]] Decimal Result() const { return number.Shifted(multiplies ? zeros : -zeros); }
  [[nodiscard]] std::string Factor() const { return TROICHIF(PowerOfTen(zeros)); }
  [[nodiscard]] std::string Text() const {
    return number.Grouped() + (multiplies ? " x " : " : ") + Factor() + " = ";
  }
};

Scaling DrawScaling(Random& random, int level, Direction direction) {
  const bool multiplies = Settle(random, direction) == Direction::Up;
  const int zeros = random.Between(1, Count(kLarger));
  // A division at this level is built back from its result: 37 with two zeros is drawn with -2
  // places, as 3700, and 3700 : 100 gives 37 again.
  if (level == kWholeResults) return {Decimal(random.Between(2, 99), multiplies ? 0 : -zeros), multiplies, zeros};
  if (level == kWholeNumbers) return {Decimal(DrawDigits(random, random.Between(2, 4))), multiplies, zeros};
  // A last digit of zero would not be shown, and could leave a whole number.
  const int tens = DrawDigits(random, random.Between(1, 2));
  const int digits = tens * 10 + random.Between(1, 9);
  // A division adds its zeros to the decimals, so it starts from two places at most: 4.57 : 1000
  // already needs five, 0.00457.
  return {Decimal(digits, random.Between(1, multiplies ? 3 : 2)), multiplies, zeros};
}

// The youngest have not met tenths: for them a division is told from the other end.
Items Hint(const Scaling& scaling, int level) {
  const std::string larger = kLarger[scaling.zeros - 1];
  std::string from = "unités"_cp;
  std::string to = scaling.multiplies ? larger : kSmaller[scaling.zeros - 1];
  // The exchange puts the larger unit in from and returns the old "unités" for to, so 3700 : 100
  // reads "le chiffre des centaines devient le chiffre des unités".
  if (level == kWholeResults && !scaling.multiplies) to = std::exchange(from, larger);
  return {"Chaque chiffre prend une valeur " + scaling.Factor() + " fois plus " +
              (scaling.multiplies ? "grande :" : "petite :"),
          "le chiffre des " + from + " devient le chiffre des " + to + "."};
}

Outcome PlayOperation(Machine& m, Run& run, const Scaling& scaling) {
  constexpr Cell kOperation{6, 4};
  ShowBanner(m, run, scaling.multiplies ? kRed : kCyan, 80,
             (scaling.multiplies ? " Multiplie par " : " Divise par ") + scaling.Factor() + ".");
  m.screen.Print(kOperation, {kWhite}, scaling.Text());
  if (run.level != kWholeResults) RemindOfPoint(m, {kOperation.row, 45});
  const auto attempt = [&] {
    const std::optional<Decimal> answer = AskNumber(m, kOperation.Right(Length(scaling.Text())), kPlainField);
    // Without a number the pupil has left, which is reported as such and not as a wrong answer.
    return answer ? RightIf(*answer == scaling.Result()) : Verdict::Left;
  };
  return Ask(m, run,
             {.attempt = attempt,
              .help = [&] { ShowHelp(m, run, Hint(scaling, run.level)); },
              .explain = [&] { ShowAnswer(m, {scaling.Text() + scaling.Result().Grouped()}); }});
}

}  // namespace

void PlayScaling(Machine& m, Run& run) {
  const auto direction = AskDirection(m, "Multiplications seules", "   Divisions seules   ");
  // Going back here leaves the tally untouched, and RunPupilSession stores nothing when no answer
  // was given.
  if (!direction) return;
  PlayQuestions(m, run, [&] { return PlayOperation(m, run, DrawScaling(m.random, run.level, *direction)); });
}

}  // namespace preau::numeration
