// Every prepared kind against what its description promises.
#include <array>
#include <cmath>
#include <regex>
#include <set>

#include "operations/tests/classroom_fixture.h"

namespace preau::operations {
namespace {

using Operands = std::vector<double>;

// Drops the comma from a number with at most one decimal: 4.5 becomes 45, while 12 stays 12. The
// rules below can then treat both sorts alike.
int Digits(double number) { return Nearest(number == std::floor(number) ? number : number * 10); }

bool Anything(const Operands& /*n*/) { return true; }
// Neither the units nor the total may carry: 23+45 passes with 3 + 5 = 8 and 68, while 27+45 fails
// on 7 + 5 = 12.
bool NoCarry(const Operands& n) {
  return Digits(n[0]) % 10 + Digits(n[1]) % 10 < 10 && Digits(n[0]) + Digits(n[1]) < 100;
}
bool NoBorrow(const Operands& n) { return Digits(n[0]) % 10 >= Digits(n[1]) % 10; }
bool DifferenceOfTable(const Operands& n) { return n[0] - n[1] <= 10; }
bool Divides(const Operands& n) { return Digits(n[0]) % Digits(n[1]) == 0; }
// The division must be exact and stay within the table: 60:5 = 12 passes, 65:5 = 13 does not.
bool QuotientOfTable(const Operands& n) { return Divides(n) && n[0] / n[1] <= 12; }
bool IsEven(const Operands& n) { return Digits(n[0]) % 2 == 0; }
// The two digits must add up to less than 10, so that their sum fits between them in a product by
// 11: 45 gives 4 + 5 = 9 and 495.
bool FitsTheTrick(const Operands& n) { return Digits(n[0]) / 10 + Digits(n[0]) % 10 < 10; }

/// In a shape N is a digit from 1 to 9, # any digit, T a number from 1 to 10, and + the sign.
struct Promise {
  // Characters other than these four go into the pattern unchanged, so ?, | and brackets keep
  // their meaning in a regular expression. A shape's position in kPromises is the number of its
  // kind.
  std::string_view shape;
  // For what a shape cannot express, such as an exact division. It is called only on a question
  // that already matches the shape, so both operands are there.
  bool (*holds)(const Operands&) = Anything;
};

// clang-format off
constexpr std::array<Promise, kKindCount> kPromises = {{
    {"N+[2-4]"}, {"N+[4-6]"}, {"N+[7-9]"}, {"N+[3-9]"}, {"NN+[1-5]0"}, {"NN+[5-9]0"}, {"NN+[2-9]0"},
    {"N+N+N"}, {"N+N+N+N"}, {"NN+N"}, {"[2-8][1-5]+[2-8][1-5]", NoCarry}, {"NN+NN"}, {"N##+N"},
    {"N##+N#"}, {"N##+N##"}, {"N##+[1-5]00"}, {"N##+[5-9]00"}, {"N##+[2-9]00"}, {"N,N+N"}, {"N#,N+N"},
    {"N,N+N,N", NoCarry}, {"N,N+N,N"}, {"N#,N+N,N"}, {"N+N,N+N,N|N,N+N+N,N|N,N+N,N+N"}, {"N0+N0+N0+N0"},
    {"N#?+N#?+N#?+N#?"},

    {"N#?-[2-4]", DifferenceOfTable}, {"N#?-[4-6]", DifferenceOfTable}, {"N#?-[7-9]", DifferenceOfTable},
    {"N#?-[3-9]", DifferenceOfTable}, {"N#-[1-5]0"}, {"N##?-[5-9]0"}, {"N##?-[2-9]0"}, {"N0-N"}, {"N00-N"},
    {"N#-N", NoBorrow}, {"N#-N"}, {"N##-N"}, {"N#-N#", NoBorrow},
    {"N#-N#"}, {"N##-N#"}, {"N,N-N"}, {"N#,N-N"}, {"N-#,N"}, {"N#-#,N"}, {"N,N-#,N"}, {"N#,N-N,N"}, {"N##-#,N"},
    {"N-#,#N"}, {"N,N-#,#N"}, {"N,#N-#,#N"}, {"N-#,##N"},

    {"Tx2|2xT"}, {"Tx3|3xT"}, {"Tx4|4xT"}, {"Tx5|5xT"}, {"Tx6|6xT"}, {"Tx7|7xT"}, {"Tx8|8xT"}, {"Tx9|9xT"},
    {"Nx[3-9]"}, {"N#x10"}, {"N#x100"}, {"N#x1000"}, {"N#x2"},
    {"N#x5"}, {"N#x4"}, {"N#x11", FitsTheTrick}, {"N#x9"}, {"N?#,Nx10"}, {"N?#,Nx100"}, {"N?#,Nx1000"},
    {"N,Nx2"}, {"N,Nx5"}, {"N,Nx4"}, {"N,Nx25"}, {"N,Nx11", FitsTheTrick}, {"N,Nx9"},

    {"N#?:2", QuotientOfTable}, {"N#?:3", QuotientOfTable}, {"N#?:4", QuotientOfTable},
    {"N#?:5", QuotientOfTable}, {"N#?:6", QuotientOfTable}, {"N#?:7", QuotientOfTable},
    {"N#?:8", QuotientOfTable}, {"N#?#?:9", QuotientOfTable}, {"N#?:[3-9]", QuotientOfTable},
    {"N#?:2", IsEven}, {"N#?:2"}, {"N#?#?:2", IsEven}, {"N##:2"},
    {"N#:4", Divides}, {"N#:4", IsEven}, {"N#:4"}, {"N##:4", Divides}, {"N##:4", IsEven}, {"N#:5", IsEven},
    {"N#:5"}, {"N#?:10"}, {"N#?#?:100"}, {"N#?#?#?:1000"}, {"N?#,N:10"}, {"N?#,N:100"}, {"N?#,N:1000"},
}};
// clang-format on

std::regex PatternOf(std::string_view shape) {
  // A bare + would mean repetition, hence the brackets. T needs its parentheses to keep its own |
  // apart from that of the shape: "Tx2|2xT" becomes "([1-9]|10)x2|2x([1-9]|10)".
  std::string pattern;
  for (const char c : shape) {
    pattern += c == 'N'   ? "[1-9]"
               : c == '#' ? "[0-9]"
               : c == 'T' ? "([1-9]|10)"
               : c == '+' ? "[+]"
                          : std::string{c};
  }
  return std::regex(pattern);
}

// The parameter is the number of a kind, which selects its promise, its recipe and its cell in the
// grid alike.
class EachKind : public InClass, public ::testing::WithParamInterface<int> {};

TEST_P(EachKind, KeepsToItsDescription) {
  const Promise& promise = kPromises[GetParam()];
  const std::regex pattern = PatternOf(promise.shape);
  // The kind itself is the seed, so a failing draw comes back the same on the next run.
  Random random(GetParam());
  std::set<std::string> seen;
  for (int series = 0; series < 60; ++series) {
    // asked holds one series, to prove that no question comes twice in it; seen gathers all sixty,
    // to measure variety.
    std::set<std::string> asked;
    for (const Calculation& calculation : DrawSeries(random, RecipeOf(GetParam()))) {
      const std::string& question = calculation.question;
      ASSERT_TRUE(std::regex_match(question, pattern) && promise.holds(OperandsOf(question))) << question;
      // The answers are compared as text, so their writing counts too: a trailing zero or a point
      // in place of the comma would fail.
      ASSERT_EQ(calculation.answer, WorkOut(question)) << question;
      ASSERT_TRUE(IsDigit(calculation.answer.front()) && Length(calculation.answer) <= kLongestAnswer) << question;
      asked.insert(question);
    }
    ASSERT_EQ(Count(asked), kSeriesLength);
    seen.merge(asked);
  }
  // Kinds 78 to 85 divide by one number from 2 to 9, with quotients up to 12, so each has only 12
  // possible questions and all must turn up. The other kinds need 19, which is all that "Tx2|2xT"
  // can give: 10 + 10, less 2x2 counted twice.
  const bool one_division_table = GetParam() >= 78 && GetParam() < 86;
  EXPECT_GE(Count(seen), one_division_table ? 12 : 19);
}

TEST_P(EachKind, IsPlayedToItsEnd) {
  const int kind = GetParam();
  Enrol({"ZOE"});
  Player& player = Start({.keeps_glimpses = false});
  OpenGrid(player, "zoe");
  // The grid opens on its first cell and has 13 to a row: kind 30 takes two steps down and four to
  // the right.
  for (int row = 0; row < kind / 13; ++row) player.Press(Key::Down);
  for (int col = 0; col < kind % 13; ++col) player.Press(Key::Right);
  EXPECT_EQ(Trimmed(player.Row(28)), Trimmed(DescriptionOf(kind).upper));
  EXPECT_EQ(Trimmed(player.Row(29)), Trimmed(DescriptionOf(kind).lower));
  player.Enter();
  AnswerRightly(player, kSeriesLength);
  // A new pupil who gets the whole series right wins 40 points, and only then does the kind played
  // stand at level 2 in the saved list.
  EXPECT_EQ(Pupils().front().score, 40);
  EXPECT_EQ(Pupils().front().levels[kind], 2);
  EXPECT_TRUE(RanCleanly(player));
}

// The end of the range is left out, so the last kind played is kKindCount - 1.
INSTANTIATE_TEST_SUITE_P(Grid, EachKind, ::testing::Range(0, kKindCount));

}  // namespace

}  // namespace preau::operations
