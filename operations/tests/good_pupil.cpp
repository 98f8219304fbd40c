/*
 * Reads a question from the pixels of the screen and calculates its answer without the program's
 * own arithmetic. LearnDigits has the program draw each character once and keeps its pixels as a
 * key; ReadQuestion looks up each cell of the question among these keys, and WorkOut calculates
 * from the text. The sample must be drawn in the size and colours of the real question, or nothing
 * would match.
 */
#include "operations/tests/good_pupil.h"

#include <algorithm>
#include <map>

#include "operations/fonts.h"
#include "toolkit/testing/expect.h"

namespace preau::operations {
namespace {

constexpr int kPitch = 39;
constexpr int kCommaPitch = 9;

// The edges of a cell are left out: a comma reaches into its neighbours.
std::vector<Colour> CellAt(const Display& display, Point corner) {
  std::vector<Colour> pixels;
  // Takes every other row and 24 columns, 22 * 24 = 528 pixels for each key.
  for (int y = 0; y < 44; y += 2) {
    for (int x = 11; x < 35; ++x) pixels.push_back(display.Pixel(corner + Point{x, y}));
  }
  return pixels;
}

std::map<std::vector<Colour>, char> LearnDigits() {
  constexpr std::string_view kCharacters = "0123456789+-x:";
  const ClassFolder folder;
  const Player player(ProgramOf([&](Machine& m) {
                        m.screen.SetMode(Mode::Graphics480);
                        MESSAGEC(m, kCharacters, {0, 0}, {3, kYellow, kCyan});
                      }),
                      folder.Path());
  std::map<std::vector<Colour>, char> digits;
  // x moves before the cell is read, because the first character stands one pitch to the right of
  // the starting point: cells are read at 39, 78 and so on.
  for (int x = 0; const char character : kCharacters) digits[CellAt(player.Shown(), {x += kPitch, 0})] = character;
  return digits;
}

}  // namespace

std::string ReadQuestion(const Player& player) {
  // Learnt at the first question and kept for the later ones.
  static const auto digits = LearnDigits();
  const Display& display = player.Shown();
  Point at{0, 54};
  // Looks for the left side of the white box: a white pixel with the cyan band ten pixels above
  // it. Without one the search stops at mid-screen and the question comes out empty.
  while (at.x < kPixelWidth / 2 && (display.Pixel(at) != kWhite || display.Pixel(at + Point{0, -10}) != kCyan)) {
    ++at.x;
  }
  std::string question;
  for (const int right = kPixelWidth - at.x; at.x + kPitch < right;) {
    // A comma is told by a single pixel and takes 9 pixels instead of 39, so the next cell starts
    // sooner.
    const bool comma = display.Pixel(at + Point{5, 33}) == kYellow;
    const auto digit = digits.find(CellAt(display, at));
    question += comma ? ',' : digit == digits.end() ? '?' : digit->second;
    at.x += comma ? kCommaPitch : kPitch;
  }
  return question;
}

std::vector<double> OperandsOf(const std::string& question) {
  std::string text = question;
  // Signs become spaces and commas become points: "12,5+3" turns into "12.5 3", which gives 12.5
  // and 3.
  for (char& c : text) c = c == ',' ? '.' : IsDigit(c) ? c : ' ';
  std::vector<double> operands;
  for (const std::string& number : Split(text)) operands.push_back(std::stod(number));
  return operands;
}

std::string WorkOut(const std::string& question) {
  // One sign serves for the whole question, worked from left to right. A question without a sign
  // makes at() throw.
  const char sign = question.at(question.find_first_of("+-x:"));
  const std::vector<double> operands = OperandsOf(question);
  double value = operands.front();
  for (int i = 1; i < Count(operands); ++i) {
    const double next = operands[i];
    value = sign == '+' ? value + next : sign == '-' ? value - next : sign == 'x' ? value * next : value / next;
  }
  std::string text = std::to_string(value);
  // Only zeros after the point can go, as to_string writes six decimals: 30 goes from "30.000000"
  // to "30." and then "30", and 12.5 ends as "12,5".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  std::ranges::replace(text, '.', ',');
  return text;
}

}  // namespace preau::operations
