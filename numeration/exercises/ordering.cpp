// Putting five numbers in order.
#include <algorithm>

#include "numeration/exercises/exercises.h"

namespace preau::numeration {
namespace {

// Also sets how many numbers are drawn. Named() subtracts 'A', so the letters must follow each
// other from A, and the characters accepted in Attempt() must match them.
constexpr std::string_view kLetters = "ABCDE";
constexpr int kMostPlaces = 3;

struct Ordering {
  bool increasing;
  /// All different. Each goes by the letter of its rank.
  std::vector<Decimal> numbers{};

  [[nodiscard]] Decimal Named(char letter) const { return numbers[letter - 'A']; }
  [[nodiscard]] std::string Solution() const {
    std::string letters(kLetters);
    // Sorts the letters by the numbers they stand for. With 312, 345, 301, 378 and 320 for A to E
    // the result is CAEBD, or DBEAC when decreasing.
    std::ranges::sort(letters, {}, [&](char letter) { return Named(letter); });
    if (!increasing) std::ranges::reverse(letters);
    return letters;
  }
};

// The numbers start like one model, so that the first digit does not settle their order.
Decimal DrawNeighbour(Random& random, int level, int model) {
  if (level == kDecimalLevel) {
    const int places = random.Between(1, kMostPlaces);
    return Decimal(model) + Decimal(random.Below(PowerOfTen(places)), places);
  }
  // The span is at most the power of ten of the first digit, so that digit and the length stay
  // those of the model. With three digits it is 100, and a model of 345 gives 300 to 399.
  const int span = PowerOfTen(random.Between(2, DigitsAt(level) - 1));
  return Decimal(model - model % span + random.Below(span));
}

Ordering DrawOrdering(Random& random, int level) {
  Ordering ordering{Settle(random, Direction::Either) == Direction::Up};
  const int model = DrawDigits(random, level == kDecimalLevel ? 1 : DigitsAt(level));
  while (Count(ordering.numbers) < Length(kLetters)) {
    const Decimal number = DrawNeighbour(random, level, model);
    // A repeat is drawn again, as two equal numbers would allow two right answers. The loop can
    // end because at least 100 values are possible.
    if (std::ranges::count(ordering.numbers, number) == 0) ordering.numbers.push_back(number);
  }
  return ordering;
}

void ShowNumbers(Machine& m, const Run& run, const Ordering& ordering) {
  constexpr int kPitch = 15;
  ShowBanner(m, run, ordering.increasing ? kRed : kCyan, 80,
             ordering.increasing ? " Range ces nombres dans l'ordre CROISSANT : du plus petit au plus grand."
                                 : " Range ces nombres dans l'ordre DÉCROISSANT : du plus grand au plus petit."_cp);
  // The labels stand at columns 4, 19, 34, 49 and 64 whatever the length of the numbers; a label
  // with six grouped digits takes 11 columns.
  for (Cell at{5, 4}; const char letter : kLetters) {
    m.screen.Print(at, {kBlack, kGrey}, std::string{' ', letter, ' '});
    m.screen.Print({kWhite}, " " + ordering.Named(letter).Grouped());
    at.col += kPitch;
  }
  m.screen.Print({7, 4}, "Écris leurs 5 lettres dans cet ordre, puis ENTER :"_cp);
}

Verdict Attempt(Machine& m, const Ordering& ordering) {
  constexpr EditorRules kRules{.longest = Length(kLetters),
                               .capitals = true,
                               .accepted = "ABCDEabcde",
                               .last_function_key = 0,
                               .stir = Stir::Yes};
  OpenField(m, {7, 55}, Repeat('-', kRules.longest));
  Answer answer = EditAnswer(m, kRules);
  // ENTER on fewer than 5 letters reopens the editor on what was typed, without counting an error.
  // A repeated letter is let through and judged wrong.
  while (answer.key == Key::Enter && Length(answer.text) < kRules.longest) {
    answer = EditAnswer(m, kRules, answer.text);
  }
  return answer.key == Key::Escape ? Verdict::Left : RightIf(answer.text == ordering.Solution());
}

Items OneUnderTheOther(const Run& run, const Ordering& ordering) {
  Items lines = {"Compare les chiffres colonne par colonne, en partant de la gauche.", ""};
  for (const char letter : kLetters) {
    // On the decimal level each number gets three decimals, 7.5 becoming 7.500, so that the
    // columns match. Whole numbers need no filling, since DrawNeighbour() keeps them all to one
    // length.
    lines.push_back(letter + Blanks(3) +
                    ordering.Named(letter).Grouped(run.level == kDecimalLevel ? kMostPlaces : 0));
  }
  return lines;
}

Items InOrder(const Ordering& ordering) {
  Items numbers;
  for (const char letter : ordering.Solution()) numbers.push_back(ordering.Named(letter).Grouped());
  return {Joined(numbers, ordering.increasing ? "  <  " : "  >  "), "",
          "Il fallait écrire "_cp + ordering.Solution() + "."};
}

}  // namespace

void PlayOrdering(Machine& m, Run& run) {
  PlayQuestions(m, run, [&] {
    const Ordering ordering = DrawOrdering(m.random, run.level);
    ShowNumbers(m, run, ordering);
    return Ask(m, run,
               {.attempt = [&] { return Attempt(m, ordering); },
                .help = [&] { ShowHelp(m, run, OneUnderTheOther(run, ordering)); },
                .explain = [&] { ShowAnswer(m, InOrder(ordering)); }});
  });
}

}  // namespace preau::numeration
