// Adding or taking away one unit of a place.
#include "numeration/exercises/exercises.h"

namespace preau::numeration {
namespace {

// One place of a number, with the wording of both instructions for it.
struct Place {
  /// The place is worth ten to this power.
  int exponent;
  /// Columns from the units digit to this one, across the blank between groups or the point.
  int offset;
  const char* add;
  const char* take_away;
};

// From the thousands on, the offset is one more than the exponent, because of the blank between
// the groups. DrawOperation picks by index, so the order from units upwards matters.
constexpr auto kWholePlaces = std::to_array<Place>({
    {0, 0, " Ajoute 1 unité à"_cp, " Enlève 1 unité à"_cp},
    {1, -1, " Ajoute 1 dizaine à"_cp, " Enlève 1 dizaine à"_cp},
    {2, -2, " Ajoute 1 centaine à"_cp, " Enlève 1 centaine  à"_cp},
    {3, -4, " Ajoute 1 unité de mille à"_cp, " Enlève 1 unité de mille à"_cp},
    {4, -5, " Ajoute 1 dizaine de mille à"_cp, " Enlève 1 dizaine de mille à"_cp},
});

// The point takes offset 1, so the tenths begin at 2. The size of this table is also the number of
// decimals shown in the column operation.
constexpr auto kDecimalPlaces = std::to_array<Place>({
    {-1, 2, " Ajoute 1 dixième à"_cp, " Enlève 1 dixième à"_cp},
    {-2, 3, " Ajoute 1 centième à"_cp, " Enlève 1 centième à"_cp},
    {-3, 4, " Ajoute 1 millième à"_cp, " Enlève 1 millième à"_cp},
});

struct Operation {
  bool adds;
  Place place;
  Decimal number;

  [[nodiscard]] std::string_view Instruction() const { return adds ? place.add : place.take_away; }
  // The unit is 1 moved by the exponent: 3 gives Decimal(1, -3), or 1000, and -2 gives Decimal(1,
  // 2), or 0.01. When taking away, the number must not be smaller than that unit, as a Decimal
  // cannot be negative.
  [[nodiscard]] Decimal Result() const {
    const Decimal change(1, -place.exponent);
    return adds ? number + change : number - change;
  }
};

Operation DrawOperation(Random& random, int level, Direction direction) {
  const bool adds = Settle(random, direction) == Direction::Up;
  if (level != kDecimalLevel) {
    return {adds, kWholePlaces[random.Between(0, level)], Decimal(DrawDigits(random, DigitsAt(level)))};
  }
  // The number of decimals and the place are drawn separately, so a hundredth may well be added to
  // 4.5. The extra digit drawn is the one before the point.
  const int places = random.Between(0, Count(kDecimalPlaces));
  return {adds, random.Pick(kDecimalPlaces), Decimal(DrawDigits(random, places + 1), places)};
}

// clang-format off
constexpr auto kWholeChart = std::to_array<PageItem>({
    Block{2, 50},
    "756 432",
    "↑↑↑ ↑↑↑"_cp,
    "│││ │││"_cp,
    "│││ ││unités"_cp,
    "│││ │dizaines"_cp,
    "│││ centaines"_cp,
    "││unités de mille"_cp,
    "│dizaines de mille"_cp,
    "centaines de mille",
});

// The second block continues the first: its row 7 follows the arrows of row 6, and 9, 8 and 5 fall
// in columns 55 to 57, right under them.
constexpr auto kDecimalChart = std::to_array<PageItem>({
    Block{2, 55}, "dixièmes"_cp, "│centièmes"_cp, "││millièmes"_cp, "│││"_cp, "↓↓↓"_cp,
    Block{7, 53}, "2.985", "↑"_cp, "│"_cp, "unités"_cp,
});
// clang-format on

constexpr Cell kHintPlace{1, 65};
constexpr std::string_view kHint = "F1=EXPLICATIONS";

void EraseHint(Machine& m) { m.screen.Print(kHintPlace, {kWhite}, Blanks(Length(kHint))); }

/// Draws the chart that names the places.
void AIDEADSO(Machine& m, int level) {
  EraseHint(m);
  // The span gives both branches one type, which two arrays of different sizes do not have.
  ShowPage(m, level == kDecimalLevel ? std::span<const PageItem>(kDecimalChart) : kWholeChart);
}

/// Where an operation stands on the screen.
struct Layout {
  Colour colour;
  /// The number's first digit.
  Cell number;
  /// How many decimals the column operation shows, and the number's width with them.
  int places;
  int width;
  /// Under the digit that changes.
  Cell mark;
};

Layout LayOut(const Run& run, const Operation& operation) {
  const int places = run.level == kDecimalLevel ? Count(kDecimalPlaces) : 0;
  // Decimals start one column further right, to leave room for a result with two digits before its
  // point.
  const Cell number{2, Length(operation.Instruction()) + (places > 0 ? 5 : 4)};
  // Distance from the first digit to the units: "12 345" gives 5, and the thousands offset of -4
  // then leads to column 1, the 2.
  const int units = Length(TROICHIF(operation.number.Whole())) - 1;
  return {.colour = run.Shade(operation.adds ? kRed : kCyan),
          .number = number,
          .places = places,
          .width = Length(operation.number.Grouped(places)),
          .mark = number.Down(1).Right(units + operation.place.offset)};
}

// F1 draws the chart and opens the field again, without using up the attempt. Values are compared
// rather than texts, so 4.50 is accepted for 4.5.
Verdict Attempt(Machine& m, const Run& run, const Operation& operation, const Layout& layout) {
  while (true) {
    OpenField(m, layout.number.Down(2), Repeat('-', layout.width));
    const auto [key, typed] = AwaitAnswer(m, Key::F1);
    if (key == Key::Escape) return Verdict::Left;
    if (key != Key::F1) return RightIf(Decimal::Typed(typed) == operation.Result());
    AIDEADSO(m, run.level);
  }
}

void PointAtDigit(Machine& m, const Operation& operation, const Layout& layout) {
  m.screen.Print(layout.number.Down(2), {kWhite}, Blanks(Decimal::kMostDigits));
  // Printed again with all its decimals, so that the arrow has a digit above it: the hundredths of
  // 4.5 exist only once it reads 4.500.
  m.screen.Print(layout.number, {kYellow, layout.colour}, operation.number.Grouped(layout.places));
  m.screen.Print(layout.mark, "↑"_cp);
  m.screen.Print({8, 9}, kHelpHeading);
  m.speaker.Beep();
}

void ShowInColumn(Machine& m, const Run& run, const Operation& operation, const Layout& layout) {
  // Called here as well, so the explanation does not depend on the help having been shown.
  PointAtDigit(m, operation, layout);
  m.screen.Print({8, 5}, {kBlack, kRed}, kAnswerHeading);
  m.speaker.Beep();
  EraseHint(m);
  // Starts two columns to the left, so that the 1 replaces the arrow exactly under the digit that
  // changes.
  m.screen.Print(layout.mark.Right(-2), {kYellow, layout.colour}, operation.adds ? " +1 " : " -1 ");
  const Cell line{4, Length(operation.Instruction()) + 3};
  m.screen.Print(line, {kYellow}, Repeat('_', run.level + 4));
  // A decimal result has room for a second digit before its point.
  const std::string result = operation.Result().Grouped(layout.places);
  // Lines up the points: under 9.950, the result 10.050 fills all 6 columns, while 4.510 under
  // 4.500 gets one blank in front.
  m.screen.Print(line.Down(1).Right(1),
                 (layout.places > 0 ? Blanks(layout.width + 1 - Length(result)) : "") + result);
}

Outcome PlayOperation(Machine& m, Run& run, const Operation& operation) {
  // Worked out once and shared by the three steps below, so that they agree on every position.
  const Layout layout = LayOut(run, operation);
  m.screen.Print(kHintPlace, {kWhite}, kHint);
  ShowBanner(m, run, layout.colour, Length(operation.Instruction()) + 14, operation.Instruction());
  m.screen.Print(layout.number, operation.number.Grouped());
  return Ask(m, run,
             {.attempt = [&] { return Attempt(m, run, operation, layout); },
              .help = [&] { PointAtDigit(m, operation, layout); },
              .explain = [&] { ShowInColumn(m, run, operation, layout); },
              .praise = std::nullopt});
}

}  // namespace

void PlayAddSubtractUnit(Machine& m, Run& run) {
  const auto direction = AskDirection(m, "   Additions seules   ", " Soustractions seules ");
  // Without a direction no question is asked.
  if (!direction) return;
  // A new operation is drawn for each question, always in the direction chosen at the start.
  PlayQuestions(m, run, [&] { return PlayOperation(m, run, DrawOperation(m.random, run.level, *direction)); });
}

}  // namespace preau::numeration
