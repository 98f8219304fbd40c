/*
 * Reads the question from fixed rows of the screen, turns its figures, units or words into
 * doubles, and writes the answer as a pupil would type it. WorkOut picks the row and the reader
 * for the exercise, and AnswerRightly types what it returns, except in the game, where the number
 * is found by halving the range. AnswerWrongly types a wrong order or zeros. Nothing is remembered
 * between calls, so each one needs the question to be still on the screen.
 */
#include "numeration/tests/good_pupil.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace preau::numeration {
namespace {

using Values = std::map<std::string, double>;

// Spaces go first because thousands are grouped, then reading stops at the first character that is
// neither a digit nor a point: "1 235 x 10" gives 1235. The text must begin with figures once its
// spaces are gone.
double ValueOf(std::string figures) {
  std::erase(figures, ' ');
  return std::stod(figures.substr(0, figures.find_first_not_of("0123456789.")));
}

// No answer has more than five decimals, so rounding to six gives it exactly.
std::string Figures(double value) {
  std::string text = std::to_string(value);
  // Six decimals are always printed, so 12.5 comes as "12.500000" and loses its zeros here. For
  // 100 the cut stops at the point, which keeps the zeros of the whole part.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// The mark must occur in the text; its first occurrence counts.
std::string After(const std::string& text, std::string_view mark) {
  return text.substr(text.find(mark) + mark.size());
}

/// In metres, grams or litres, or their squares and cubes.
double SizeOf(std::string unit) {
  static const Values prefixes = {{"k", 1e3}, {"h", 1e2},  {"da", 10}, {"", 1},
                                  {"d", 0.1}, {"c", 0.01}, {"m", 1e-3}};
  // These two are whole names rather than a prefix and a unit, so they are answered before the
  // name is taken apart. Both are in grams.
  if (unit == "t") return 1e6;
  if (unit == "q") return 1e5;
  const int power = unit.back() == U'²'_cp ? 2 : unit.back() == '3' ? 3 : 1;
  // Drops the unit's letter, and the exponent if there is one, to leave the prefix. "dm²" leaves
  // "d", whose 0.1 squared is 0.01; a bare "m" leaves the empty prefix, worth 1.
  unit.resize(unit.size() - (power > 1 ? 2 : 1));
  return std::pow(prefixes.at(unit), power);
}

// Sorts the letters by the number that follows each capital on row 5. The next capital ends the
// figures, so neighbouring numbers do not run together.
std::string Ordered(const Player& player) {
  std::string letters = "abcde";
  std::ranges::sort(letters, {},
                    [&](char letter) { return ValueOf(After(player.Row(5), std::string{Upper(letter)})); });
  if (player.Sees("DÉCROISSANT"_cp)) std::ranges::reverse(letters);
  return letters;
}

double WithUnitAdded(const std::string& line) {
  static const Values places = {{"unité"_cp, 1},     {"dizaine", 10},       {"centaine", 100},
                                {"dixième"_cp, 0.1}, {"centième"_cp, 0.01}, {"millième"_cp, 0.001}};
  // The word after " 1 " names the place, and "de mille" raises it a thousandfold: "1 dizaine de
  // mille" is 10 000.
  const double change = places.at(Split(After(line, " 1 ")).front()) * (Contains(line, "de mille") ? 1000 : 1);
  return ValueOf(After(Left(line, 45), "à"_cp)) + (Contains(line, "Ajoute") ? change : -change);
}

double Scaled(const std::string& line) {
  return Contains(line, 'x') ? ValueOf(line) * ValueOf(After(line, "x"))
                             : ValueOf(line) / ValueOf(After(line, ":"));
}

// Goes through the base unit: 34 mm to cm is 34 × 0.001 / 0.01, or 3.4. The word between the two
// units is skipped.
double Converted(const std::string& line) {
  const std::vector<std::string> words = Split(After(line, "CONVERTIS"));
  return ValueOf(words[0]) * SizeOf(words[1]) / SizeOf(words[3]);
}

int GuessesAllowed(const Player& player) { return std::stoi(After(player.Row(2), "Tu as")); }

// Bounds are whole counts of steps, so halving stays exact even when the step is 0.01. From 0 to
// 100 the first guess is 50, and 75 follows if that is too small. A change in the two score rows
// means that the series is over, and the number of guesses allowed bounds the loop.
void Halve(Player& player) {
  const double step = player.Sees("décimales"_cp) ? 0.01 : 1;
  const std::string score = player.Row(22) + player.Row(23);
  long low = 0;
  long high = std::lround(ValueOf(After(player.Row(2), " et ")) / step);
  for (int left = GuessesAllowed(player); left > 0 && player.Row(22) + player.Row(23) == score; --left) {
    const long middle = (low + high) / 2;
    const std::string guess = Figures(middle * step);
    // The guess is part of the text looked for, so the verdict on an earlier guess cannot be
    // mistaken for this one.
    player.Enter(guess);
    (player.Sees(": " + guess + " trop petit") ? low : high) = middle;
  }
}

}  // namespace

// `group` gathers the number being read until a closing word multiplies it into `total`. "deux
// cent mille trois cents" brings the group to 200, closes it as 200 000, then leaves 300 to be
// added at the end.
double ValueOfWords(const std::string& words) {
  static const Values values = {
      {"un", 1},      {"une", 1},       {"deux", 2},       {"trois", 3},     {"quatre", 4}, {"cinq", 5},
      {"six", 6},     {"sept", 7},      {"huit", 8},       {"neuf", 9},      {"dix", 10},   {"onze", 11},
      {"douze", 12},  {"treize", 13},   {"quatorze", 14},  {"quinze", 15},   {"seize", 16}, {"vingt", 20},
      {"trente", 30}, {"quarante", 40}, {"cinquante", 50}, {"soixante", 60}, {"et", 0}};
  static const Values closers = {
      {"mille", 1000}, {"unité"_cp, 1}, {"dixième"_cp, 0.1}, {"centième"_cp, 0.01}, {"millième"_cp, 0.001}};
  double total = 0;
  double group = 0;
  std::string previous;
  for (std::string word : Split(Joined(Split(words, '-')))) {
    // Plurals are looked up in the singular, but the final letter of "trois" belongs to the word.
    if (word.back() == 's' && word != "trois") word.pop_back();
    if (closers.contains(word)) {
      // A closing word with nothing before it counts once, so "mille" alone is 1000.
      total += std::max(std::exchange(group, 0), 1.0) * closers.at(word);
    } else if (word == "cent") {
      group = std::max(group, 1.0) * 100;
    } else {
      // The 4 of "quatre" is already in the group, so "vingt" adds 76 to reach 80.
      // "quatre-vingt-onze" is then 4 + 76 + 11.
      group += word == "vingt" && previous == "quatre" ? 80 - 4 : values.at(word);
    }
    previous = word;
  }
  return total + group;
}

std::string WorkOut(const Player& player, Exercise exercise) {
  switch (exercise) {
    case Exercise::Ordering: return Ordered(player);
    case Exercise::AddUnit: return Figures(WithUnitAdded(player.Row(2)));
    // Any number strictly inside the frame is right; the midpoint always is.
    case Exercise::Framing: return Figures((ValueOf(player.Row(5)) + ValueOf(After(player.Row(5), "?  <"))) / 2);
    case Exercise::Figures: return Figures(ValueOfWords(player.Row(5)));
    case Exercise::Scaling: return Figures(Scaled(player.Row(6)));
    default: return Figures(Converted(player.Row(2)));
  }
}

void AnswerRightly(Player& player, Exercise exercise) {
  if (exercise == Exercise::Guessing) return Halve(player);
  player.Enter(WorkOut(player, exercise));
}

void AnswerWrongly(Player& player, Exercise exercise) {
  if (exercise == Exercise::Ordering) {
    std::string letters = Ordered(player);
    // Swapping the last two letters keeps a well-formed answer with each letter used once, so only
    // its order is wrong.
    std::swap(letters[3], letters[4]);
    return player.Enter(letters);
  }
  // The number of guesses is read once, before the first zero is entered, and all of them are used
  // up.
  for (int left = exercise == Exercise::Guessing ? GuessesAllowed(player) : 1; left > 0; --left) player.Enter("0");
}

}  // namespace preau::numeration
