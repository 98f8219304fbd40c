// Writing in figures a number given in words.
#include <algorithm>

#include "numeration/exercises/exercises.h"
#include "numeration/number_words.h"

namespace preau::numeration {
namespace {

// Zeros are not spoken, which is the whole difficulty: they come more often than their share.
int DrawDigit(Random& random) { return random.Below(4) == 0 ? 0 : random.Between(1, 9); }

// Draws the digits from left to right as one integer, then sets the point: 3, 0 and 5 with two
// places give 305, that is 3.05. Whole numbers have 2, 3 and 4 digits on levels 1 to 3, then 5 or
// 6.
Decimal DrawNumber(Random& random, int level) {
  const int places = level == kDecimalLevel ? random.Between(1, 3) : 0;
  const int whole_digits = places > 0 ? 1 : level < 4 ? level + 1 : random.Between(5, 6);
  // Not 0, since a leading zero would shorten the number.
  long long digits = random.Between(1, 9);
  for (int left = whole_digits + places - 1; left > 0; --left) {
    // A final 0 would add nothing to the value: 3.50 is also 3.5.
    const bool last_decimal = places > 0 && left == 1;
    digits = digits * 10 + (last_decimal ? random.Between(1, 9) : DrawDigit(random));
  }
  return Decimal(digits, places);
}

/// A dash for each digit: "-- ---", "-.--".
std::string TemplateOf(Decimal number) {
  std::string pattern = number.Grouped();
  std::ranges::replace_if(pattern, IsDigit, '-');
  return pattern;
}

Items Hint(Decimal number) {
  Items lines = {"Voici la place des chiffres, un par tiret :   " + TemplateOf(number), ""};
  if (number.Whole() >= 1000) lines.emplace_back("L'espace sépare la classe des mille de celle des unités."_cp);
  if (number.Places() > 0) {
    lines.emplace_back("Après le point : les dixièmes, puis les centièmes, puis les millièmes."_cp);
  }
  // 40 gets the hint about tens and units, not the one about zeros; 507 and 3.05 get the latter.
  if (number.Places() == 0 && number.Whole() < 100) {
    lines.emplace_back("Écris le chiffre des dizaines, puis celui des unités."_cp);
  } else if (Contains(number.Text(), '0')) {
    lines.emplace_back("N'oublie pas les zéros : ils s'écrivent, mais ne se disent pas."_cp);
  }
  // Looks at the last two digits of the whole part: 280 leaves 80 and gets the line, 507 leaves 7
  // and does not.
  if (number.Whole() % 100 >= 70) {
    lines.emplace_back("Soixante-dix, c'est 60 + 10 ; quatre-vingts, c'est 4 fois 20.");
  }
  return lines;
}

Outcome PlayNumber(Machine& m, Run& run, Decimal number) {
  ShowBanner(m, run, kRed, 80, " Écris ce nombre en chiffres."_cp);
  m.screen.Print({5, 4}, {kWhite}, InWords(number));
  m.screen.Print({7, 4}, "En chiffres :");
  if (run.level == kDecimalLevel) RemindOfPoint(m, {7, 45});
  std::string pattern(kPlainField);
  const auto attempt = [&] {
    const std::optional<Decimal> answer = AskNumber(m, {7, 18}, pattern);
    return answer ? RightIf(*answer == number) : Verdict::Left;
  };
  // attempt reads the pattern when it is called, so the second try opens on the dashes of the
  // number, "-.--" for 3.05, in place of the plain field.
  const auto help = [&] {
    pattern = TemplateOf(number);
    ShowHelp(m, run, Hint(number));
  };
  return Ask(m, run, {attempt, help, [&] { ShowAnswer(m, {"Ce nombre s'écrit "_cp + number.Grouped()}); }});
}

}  // namespace

void PlayFigures(Machine& m, Run& run) {
  PlayQuestions(m, run, [&] { return PlayNumber(m, run, DrawNumber(m.random, run.level)); });
}

}  // namespace preau::numeration
