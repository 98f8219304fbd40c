/*
 * Holds the table of prepared kinds and turns a kind's number into what the rest of the program
 * needs. Small constexpr builders describe the numbers an operand may take, and the rows of the
 * table combine them with a time, a twist and a limit on the result. Both public functions go
 * through KindAt; RecipeOf then adds the sign, which no row states because it follows from the
 * row's position. Callers count kinds from 0, while the comments beside the rows count from 1, so
 * kind 26 is the row marked 27.
 */
#include "operations/kinds.h"

#include <array>

namespace preau::operations {
namespace {

// One row of the table. The fields are filled by position, so their order matters: a row may stop
// after the time, and it then has no twist and the ordinary limit on its result.
struct Kind {
  std::vector<Operand> operands;
  int time_factor;
  Twist twist = Twist::None;
  // Rows made by Limited lower this to 1 or 2; the others keep the general limit.
  int longest_result = kLongestAnswer;
};

// Takes plain whole numbers and scales the limits and the step alike, so the three stay in one
// unit. Wherever it is used here, both limits are multiples of the step: Stepped(12, 96, 4) stands
// for 12, 16, 20 and so on up to 96. Keep to that when adding a row, so that the range can be read
// without asking where the steps are counted from.
constexpr Operand Stepped(int lowest, int highest, int step) {
  return {0, Scaled(lowest), Scaled(highest), Scaled(step)};
}
constexpr Operand Whole(int lowest, int highest) { return Stepped(lowest, highest, 1); }
// A range whose two ends meet, for an operand that is the same in every calculation, such as the 7
// of a table of 7.
constexpr Operand Just(int number) { return Whole(number, number); }
// The limits are the numbers themselves, not counts of tens: Tens(10, 50) stands for 10, 20, 30,
// 40 and 50. Hundreds works in the same way.
constexpr Operand Tens(int lowest, int highest) { return Stepped(lowest, highest, 10); }
constexpr Operand Hundreds(int lowest, int highest) { return Stepped(lowest, highest, 100); }

/// Limits are in units of the last place: `Tenths(11, 99)` goes from 1.1 to 9.9. None of these ends in 0.
constexpr Operand Unround(int lowest, int highest, int places = 0, LastDigit last = LastDigit::NotZero) {
  // The number of places goes into both limits and the step, so the step is one unit of the last
  // place. With one place, limits of 11 and 99 mean 1.1 to 9.9 in steps of 0.1; with two places,
  // the same limits would mean 0.11 to 0.99.
  return {places, Scaled(lowest, places), Scaled(highest, places), Scaled(1, places), last};
}
constexpr Operand Tenths(int lowest, int highest) { return Unround(lowest, highest, 1); }
constexpr Operand Hundredths(int lowest, int highest) { return Unround(lowest, highest, 2); }
constexpr Operand Thousandths(int lowest, int highest) { return Unround(lowest, highest, 3); }

constexpr Operand kDigit = Whole(2, 9);
constexpr Operand kTwoDigits = Unround(11, 99);
constexpr Operand kThreeDigits = Unround(101, 999);
// Units from 1 to 5 add up to 10 at most, so between two of these numbers only 5 + 5 carries out
// of the units.
constexpr Operand kSmallUnits = Unround(21, 85, 0, LastDigit::OneToFive);
constexpr Operand kTwoDigitDecimal = Tenths(11, 99);
// The name counts all the digits, not the decimals: this goes from 10.1 to 99.9, with one decimal,
// as kTwoDigitDecimal goes from 1.1 to 9.9.
constexpr Operand kThreeDigitDecimal = Tenths(101, 999);
// From 0.1 to 99.9. A last digit of 0 is ruled out, so a whole number such as 2.0 is not among
// them.
constexpr Operand kAnyTenths = Tenths(1, 999);

/// The table as it is learnt, up to ten. Both orders keep one series from being like the last.
Kind TimesTable(int number) { return {{Whole(1, 10), Just(number)}, 1, Twist::AnyOrder}; }
/// Up to twelve: a division has one order only, and up to ten every series would be the same ten calculations.
Kind DivisionTable(int number) { return {{Stepped(number, 12 * number, number), Just(number)}, 1}; }

/// A limit on the result's length keeps a mixed table to the facts that are learnt by heart.
Kind Limited(std::vector<Operand> operands, int time_factor, int longest_result) {
  // The twist has to be written out because the limit comes after it in Kind. In row 27 the limit
  // is 1: 13 - 4 = 9 fits, but 13 - 2 = 11 is too long. In row 10 it is 2: 91 + 8 = 99 fits, but
  // 95 + 7 = 102 does not.
  return {std::move(operands), time_factor, Twist::None, longest_result};
}

// The comments give each kind's number on the grid, from 1.
const Kind& KindAt(int kind) {
  // Built once, on the first call, and kept until the program ends, so the reference that KindAt
  // returns stays valid. The order of the rows is part of the data: each run of kKindsPerSign rows
  // belongs to one sign, and a row put in or taken out shifts the number of every row after it.
  // The array's size does not guard against a forgotten row: the last places would be filled with
  // kinds that have no operands and a time of 0.
  static const std::array<Kind, kKindCount> kinds = {{
      {{kDigit, Whole(2, 4)}, 1},                                                // 1
      {{kDigit, Whole(4, 6)}, 1},                                                // 2
      {{kDigit, Whole(7, 9)}, 1},                                                // 3
      {{kDigit, Whole(3, 9)}, 1},                                                // 4
      {{Unround(21, 99), Tens(10, 50)}, 1},                                      // 5
      {{Unround(21, 99), Tens(50, 90)}, 1},                                      // 6
      {{Unround(21, 99), Tens(20, 90)}, 1},                                      // 7
      {{kDigit, kDigit, kDigit}, 2},                                             // 8
      {{kDigit, kDigit, kDigit, kDigit}, 3},                                     // 9
      Limited({Unround(20, 99), Whole(3, 9)}, 2, 2),                             // 10
      {{kSmallUnits, kSmallUnits}, 2, Twist::NoCarry},                           // 11
      {{Unround(15, 99), Unround(15, 99)}, 3},                                   // 12
      {{Whole(100, 990), Whole(3, 9)}, 2},                                       // 13
      {{kThreeDigits, kTwoDigits}, 6},                                           // 14
      {{kThreeDigits, kThreeDigits}, 8},                                         // 15
      {{kThreeDigits, Hundreds(100, 500)}, 2},                                   // 16
      {{kThreeDigits, Hundreds(500, 900)}, 3},                                   // 17
      {{kThreeDigits, Hundreds(200, 900)}, 3},                                   // 18
      {{kTwoDigitDecimal, kDigit}, 3},                                           // 19
      {{kThreeDigitDecimal, kDigit}, 4},                                         // 20
      {{kTwoDigitDecimal, kTwoDigitDecimal}, 4, Twist::NoCarry},                 // 21
      {{kTwoDigitDecimal, kTwoDigitDecimal}, 5},                                 // 22
      {{kThreeDigitDecimal, kTwoDigitDecimal}, 7},                               // 23
      {{kDigit, kTwoDigitDecimal, kTwoDigitDecimal}, 7, Twist::AnyOrder},        // 24
      {{Tens(10, 90), Tens(10, 90), Tens(10, 90), Tens(10, 90)}, 5},             // 25
      {{kDigit, kDigit, Unround(11, 59), Unround(11, 59)}, 9, Twist::AnyOrder},  // 26

      Limited({Whole(3, 13), Whole(2, 4)}, 1, 1),        // 27
      Limited({Whole(5, 15), Whole(4, 6)}, 1, 1),        // 28
      Limited({Whole(8, 18), Whole(7, 9)}, 1, 1),        // 29
      Limited({Whole(4, 18), Whole(3, 9)}, 1, 1),        // 30
      {{Unround(21, 99), Tens(10, 50)}, 2},              // 31
      Limited({Unround(61, 189), Tens(50, 90)}, 2, 2),   // 32
      Limited({Unround(31, 189), Tens(20, 90)}, 2, 2),   // 33
      {{Tens(10, 90), Whole(1, 9)}, 1},                  // 34
      {{Hundreds(100, 900), Whole(1, 9)}, 2},            // 35
      {{kTwoDigits, kDigit}, 2, Twist::NoCarry},         // 36
      {{kTwoDigits, kDigit}, 3},                         // 37
      {{kThreeDigits, kDigit}, 4},                       // 38
      {{kTwoDigits, kTwoDigits}, 3, Twist::NoCarry},     // 39
      {{kTwoDigits, kTwoDigits}, 4},                     // 40
      {{kThreeDigits, kTwoDigits}, 6},                   // 41
      {{kTwoDigitDecimal, kDigit}, 4},                   // 42
      {{kThreeDigitDecimal, kDigit}, 5},                 // 43
      {{kDigit, Tenths(1, 89)}, 6},                      // 44
      {{Whole(10, 99), Tenths(1, 99)}, 7},               // 45
      {{kTwoDigitDecimal, Tenths(1, 89)}, 5},            // 46
      {{kThreeDigitDecimal, kTwoDigitDecimal}, 7},       // 47
      {{Whole(100, 999), Tenths(1, 99)}, 8},             // 48
      {{Whole(1, 9), Hundredths(1, 199)}, 7},            // 49
      {{kTwoDigitDecimal, Hundredths(1, 499)}, 9},       // 50
      {{Hundredths(101, 999), Hundredths(1, 499)}, 10},  // 51
      {{Whole(1, 9), Thousandths(1, 999)}, 9},           // 52

      TimesTable(2),                                          // 53
      TimesTable(3),                                          // 54
      TimesTable(4),                                          // 55
      TimesTable(5),                                          // 56
      TimesTable(6),                                          // 57
      TimesTable(7),                                          // 58
      TimesTable(8),                                          // 59
      TimesTable(9),                                          // 60
      {{kDigit, Whole(3, 9)}, 1},                             // 61
      {{Whole(10, 99), Just(10)}, 1},                         // 62
      {{Whole(10, 99), Just(100)}, 2},                        // 63
      {{Whole(10, 99), Just(1000)}, 2},                       // 64
      {{kTwoDigits, Just(2)}, 3},                             // 65
      {{kTwoDigits, Just(5)}, 5},                             // 66
      {{kTwoDigits, Just(4)}, 5},                             // 67
      {{kTwoDigits, Just(11)}, 6, Twist::SmallDigits},        // 68
      {{kTwoDigits, Just(9)}, 8},                             // 69
      {{kAnyTenths, Just(10)}, 2},                            // 70
      {{kAnyTenths, Just(100)}, 3},                           // 71
      {{kAnyTenths, Just(1000)}, 4},                          // 72
      {{kTwoDigitDecimal, Just(2)}, 4},                       // 73
      {{kTwoDigitDecimal, Just(5)}, 8},                       // 74
      {{kTwoDigitDecimal, Just(4)}, 6},                       // 75
      {{kTwoDigitDecimal, Just(25)}, 10},                     // 76
      {{kTwoDigitDecimal, Just(11)}, 8, Twist::SmallDigits},  // 77
      {{kTwoDigitDecimal, Just(9)}, 10},                      // 78

      DivisionTable(2),                            // 79
      DivisionTable(3),                            // 80
      DivisionTable(4),                            // 81
      DivisionTable(5),                            // 82
      DivisionTable(6),                            // 83
      DivisionTable(7),                            // 84
      DivisionTable(8),                            // 85
      DivisionTable(9),                            // 86
      Limited({Whole(6, 81), Whole(3, 9)}, 1, 1),  // 87
      {{Stepped(4, 98, 2), Just(2)}, 2},           // 88
      {{Whole(3, 99), Just(2)}, 3},                // 89
      {{Stepped(50, 998, 2), Just(2)}, 4},         // 90
      {{Whole(100, 999), Just(2)}, 6},             // 91
      {{Stepped(12, 96, 4), Just(4)}, 3},          // 92
      {{Stepped(10, 98, 2), Just(4)}, 5},          // 93
      {{Whole(10, 99), Just(4)}, 7},               // 94
      {{Stepped(100, 996, 4), Just(4)}, 6},        // 95
      {{Stepped(100, 998, 2), Just(4)}, 8},        // 96
      {{Stepped(10, 98, 2), Just(5)}, 6},          // 97
      {{Whole(10, 99), Just(5)}, 8},               // 98
      {{Whole(1, 99), Just(10)}, 2},               // 99
      {{Whole(1, 999), Just(100)}, 3},             // 100
      {{Whole(1, 9999), Just(1000)}, 4},           // 101
      {{kAnyTenths, Just(10)}, 4},                 // 102
      {{kAnyTenths, Just(100)}, 6},                // 103
      {{kAnyTenths, Just(1000)}, 8},               // 104
  }};
  // A number below 0 or from kKindCount up makes at() throw std::out_of_range instead of reading
  // outside the table.
  return kinds.at(kind);
}

}  // namespace

// Joins the row's rules to the sign found by whole division: kinds 0 to 25 give 0 and Plus, 26 to
// 51 give 1 and Minus, 52 to 77 give 2 and Times, 78 to 103 give 3 and Divided.
Recipe RecipeOf(int kind) {
  // Must stay in the order of the table's four blocks.
  constexpr std::array kSigns = {Sign::Plus, Sign::Minus, Sign::Times, Sign::Divided};
  // This lookup comes before the sign's because it checks the number; the index into kSigns is not
  // checked.
  const Kind& rules = KindAt(kind);
  return {kSigns[kind / kKindsPerSign], rules.operands, rules.twist, rules.longest_result};
}

int TimeFactorOf(int kind) { return KindAt(kind).time_factor; }

}  // namespace preau::operations
