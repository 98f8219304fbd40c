// Exact decimals, and numbers in words.
#include "numeration/measures.h"
#include "numeration/number_words.h"
#include "numeration/tests/good_pupil.h"
#include "toolkit/testing/expect.h"

namespace preau::numeration {
namespace {

// Spaces are skipped, and reading ends at a second point or a foreign character; with nothing
// read, the value is 0. The last two cases fill 14 characters, one with digits only and the other
// with a point and 13 decimals, and neither may lose a digit.
TEST(Numbers, TypedTextIsReadAsFarAsItIsANumber) {
  const std::vector<std::pair<const char*, const char*>> cases = {{"1 235", "1 235"},
                                                                  {" 4.60", "4.6"},
                                                                  {".05", "0.05"},
                                                                  {"007.", "7"},
                                                                  {"12/3", "12"},
                                                                  {"1.2.3", "1.2"},
                                                                  {"/", "0"},
                                                                  {"99999999999999", "99 999 999 999 999"},
                                                                  {".0000000000001", "0.0000000000001"}};
  for (const auto& [typed, read] : cases) EXPECT_EQ(Decimal::Typed(typed).Grouped(), read);
}

// The second argument is the number of decimals, so Decimal(107, 2) is 1.07 and operands of
// different precision have to be aligned. Text(3) keeps three decimals even for a round sum, while
// a shift moves the point: 8.1 by 3 is 8100.
TEST(Numbers, SumsAndShiftsAreExact) {
  EXPECT_EQ(Decimal(107, 2) - Decimal(1, 1), Decimal::Typed("0.97"));
  EXPECT_EQ((Decimal(9999, 3) + Decimal(1, 3)).Text(3), "10.000");
  EXPECT_EQ(Decimal(81, 1).Shifted(3).Text(), "8100");
  EXPECT_EQ(Decimal(5, 1).Shifted(-1).Text(), "0.05");
}

// Going from cell 2 to cell 3 multiplies by ten, so the exact answer is 50. The tolerance excludes
// its own limit: 49.99991 is off by 0.00009 and passes, 50.0001 is off by exactly 0.0001 and
// fails.
TEST(Numbers, AConversionToleratesLessThanATenThousandth) {
  const Conversion fifty{Decimal(5), 2, 3};
  for (const char* const typed : {"50", "50.0", "50.00004", "49.99991"}) {
    EXPECT_TRUE(fifty.Accepts(Decimal::Typed(typed))) << typed;
  }
  for (const char* const typed : {"50.0002", "50.0001", "49.9999", "5", "99999999999999"}) {
    EXPECT_FALSE(fifty.Accepts(Decimal::Typed(typed))) << typed;
  }
}

// The cases sit where the spelling changes. "vingt" and "cent" take an s when multiplied and last,
// but lose it before another number or "mille". "et" joins 21 and 71, but not 81 or 91. Decimals
// are read as a count of the last place, so 2.021 ends in 21 thousandths.
TEST(Numbers, WordsAreSpeltRightly) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"21", "vingt et un"},
      {"70", "soixante-dix"},
      {"71", "soixante et onze"},
      {"77", "soixante-dix-sept"},
      {"80", "quatre-vingts"},
      {"81", "quatre-vingt-un"},
      {"91", "quatre-vingt-onze"},
      {"100", "cent"},
      {"180", "cent quatre-vingts"},
      {"200", "deux cents"},
      {"201", "deux cent un"},
      {"1000", "mille"},
      {"1100", "mille cent"},
      {"2001", "deux mille un"},
      {"80000", "quatre-vingt mille"},
      {"200300", "deux cent mille trois cents"},
      {"1.1", "une unité et un dixième"_cp},
      {"3.05", "trois unités et cinq centièmes"_cp},
      {"2.021", "deux unités et vingt et un millièmes"_cp},
  };
  for (const auto& [figures, words] : cases) EXPECT_EQ(InWords(Decimal::Typed(figures)), words);
}

// Each number is spelt by the program and read back by ValueOfWords, which shares none of its
// code. 345 345, for one, needs the same three digits before and after "mille", where the plural
// rules differ. The longest wording must still fit in 77 columns.
TEST(Numbers, WordsReadBackAndFitTheirRow) {
  // Steps of 1001 put every group of three digits on both sides of "mille".
  for (int number = 1001; number < 1'000'000; number += 1001) {
    const std::string words = InWords(Decimal(number));
    EXPECT_EQ(ValueOfWords(words), number) << words;
    EXPECT_LE(Length(words), 77);
  }
}

}  // namespace
}  // namespace preau::numeration
