/*
 * Spells a number in French by splitting it into thousands, hundreds and the rest below a hundred,
 * each function building on the one for smaller numbers. The pieces are joined with loose spaces,
 * which WholeInWords tidies before it adds a final s. InWords then adds units and decimals.
 */
#include "numeration/number_words.h"

#include <array>

#include "toolkit/platform/text.h"

namespace preau::numeration {
namespace {

// Indexed by the number itself. The empty word for zero lets round hundreds and thousands end
// without a further word.
constexpr auto kBelowTwenty = std::to_array<const char*>(
    {"",    "un",   "deux",  "trois",  "quatre",   "cinq",   "six",   "sept",     "huit",     "neuf",
     "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"});
constexpr auto kTwentyToSixty =
    std::to_array<const char*>({"vingt", "trente", "quarante", "cinquante", "soixante"});
constexpr auto kFractions = std::to_array<const char*>({"dixième"_cp, "centième"_cp, "millième"_cp});

std::string BelowHundred(int number) {
  if (number < 20) return kBelowTwenty[number];
  // From sixty on, French counts by twenties.
  const int rest = number % (number < 60 ? 10 : 20);
  const int tens = (number - rest) / 10;
  // With rests up to 19, only 2 to 6 and 8 occur as tens. So 71 is 60 and 11, "soixante et onze",
  // and 95 is 80 and 15, "quatre-vingt-quinze".
  std::string words = tens == 8 ? "quatre-vingt" : kTwentyToSixty[tens - 2];
  if (rest == 0) return words;
  // The "et" goes before un and onze, except after quatre-vingt: "vingt et un" but
  // "quatre-vingt-un" and "quatre-vingt-onze".
  return words + (rest % 10 == 1 && tens != 8 ? " et " : "-") + kBelowTwenty[rest];
}

std::string BelowThousand(int number) {
  const int hundreds = number / 100;
  // A single hundred is "cent" without "un" before it; WholeInWords treats a single thousand the
  // same way.
  return (hundreds > 1 ? BelowHundred(hundreds) : "") + (hundreds > 0 ? " cent " : "") + BelowHundred(number % 100);
}

std::string WholeInWords(int number) {
  const int thousands = number / 1000;
  const int rest = number % 1000;
  const std::string words =
      (thousands > 1 ? BelowThousand(thousands) : "") + (thousands > 0 ? " mille " : "") + BelowThousand(rest);
  // "Vingt" and "cent" take an s when they are multiplied and end the number.
  const bool plural = rest % 100 == 80 || (rest % 100 == 0 && rest > 100);
  // Splitting and joining drops the trailing space of "deux cent ", without which the s would
  // stand apart from its word.
  return Joined(Split(words)) + (plural ? "s" : "");
}

}  // namespace

std::string InWords(Decimal number) {
  const int whole = static_cast<int>(number.Whole());
  std::string words = WholeInWords(whole);
  if (number.Places() == 0) return words;
  // "Unité" is feminine: 21.5 begins "vingt et une unités". A whole number has returned earlier
  // and keeps "un".
  if (words.ends_with("un")) words += 'e';
  // Leading zeros drop out while the number of places picks the fraction: 3.05 gives 5 and
  // "centième", hence "cinq centièmes".
  const int parts = std::stoi(number.Decimals());
  return words + " unité"_cp + Plural(whole) + " et " + WholeInWords(parts) + " " +
         kFractions[number.Places() - 1] + Plural(parts);
}

}  // namespace preau::numeration
