// Writing a number that lies between two others.
#include "numeration/exercises/exercises.h"

namespace preau::numeration {
namespace {

/// Neither bound is an answer.
struct Bounds {
  Decimal low;
  Decimal high;
  /// The fewest decimals that an answer can have.
  int places;
};

// Whole bounds lie about a round number, where counting on changes several digits at once. Decimal ones follow
// each other, so that an answer needs one more decimal than they have.
Bounds DrawBounds(Random& random, int level) {
  if (level == kDecimalLevel) {
    const int places = random.Between(0, 2);
    const int low = DrawDigits(random, places + 1);
    return {Decimal(low, places), Decimal(low + 1, places), places + 1};
  }
  const int zeros = random.Between(1, DigitsAt(level) - 1);
  const int lead = DigitsAt(level) - zeros;
  const int round = random.Between(PowerOfTen(lead - 1) + 1, PowerOfTen(lead) - 1) * PowerOfTen(zeros);
  const int low = round - random.Between(1, 3);
  return {Decimal(low), Decimal(low + random.Between(2, 4)), 0};
}

std::string Between(const Bounds& bounds, int places, const std::string& middle) {
  return bounds.low.Grouped(places) + "  <  " + middle + "  <  " + bounds.high.Grouped(places);
}

Items Hint(const Bounds& bounds) {
  if (bounds.places == 0) {
    return {"Compte de 1 en 1 après "_cp + bounds.low.Grouped() + ", et arrête-toi avant "_cp +
            bounds.high.Grouped() + "."};
  }
  return {"On peut écrire un zéro à la fin de la partie décimale : la valeur reste"_cp,
          "la même. Cherche un nombre à"_cp + Number(bounds.places) + "chiffre" + Plural(bounds.places) +
              " après le point."_cp,
          "", Between(bounds, bounds.places, "?")};
}

Outcome PlayBounds(Machine& m, Run& run, const Bounds& bounds) {
  ShowBanner(m, run, kRed, 80, " Écris un nombre qui convient dans cet encadrement."_cp);
  m.screen.Print({5, 4}, {kWhite}, Between(bounds, 0, "?"));
  m.screen.Print({7, 4}, "Ton nombre :");
  if (bounds.places > 0) RemindOfPoint(m, {7, 45});
  const auto attempt = [&] {
    const std::optional<Decimal> answer = AskNumber(m, {7, 17}, kPlainField);
    return answer ? RightIf(bounds.low < *answer && *answer < bounds.high) : Verdict::Left;
  };
  const std::string example = (bounds.low + Decimal(1, bounds.places)).Grouped();
  return Ask(m, run,
             {.attempt = attempt,
              .help = [&] { ShowHelp(m, run, Hint(bounds)); },
              .explain =
                  [&] {
                    ShowAnswer(m, {"Tu pouvais écrire "_cp + example + " :", "", Between(bounds, 0, example)});
                  }});
}

}  // namespace

void PlayFraming(Machine& m, Run& run) {
  PlayQuestions(m, run, [&] { return PlayBounds(m, run, DrawBounds(m.random, run.level)); });
}

}  // namespace preau::numeration
