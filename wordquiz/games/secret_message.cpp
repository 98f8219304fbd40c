// The message, first of list 1, has all its letters shifted along the alphabet by the same amount.
#include <set>

#include "wordquiz/games/games.h"

namespace preau::wordquiz {
namespace {

// These characters are copied unchanged into both lines of the puzzle, so they are never hidden
// and need no solving.
constexpr std::string_view kInClear = " ,.'";

// One correction is enough because shifts stay well below 26. X shifted by 5 passes Z and becomes
// C; B shifted by -4 falls before A and becomes X. The character has to be a capital from A to Z.
char Shifted(char character, int shift) {
  constexpr int kAlphabet = 26;
  int code = Code(character) + shift;
  if (shift > 0 && code > 'Z') code -= kAlphabet;
  if (shift < 0 && code < 'A') code += kAlphabet;
  return static_cast<char>(code);
}

// `coded` and `decoded` have the same length and match position by position; `decoded` holds
// kHidden where the letter is still to be found.
struct Puzzle {
  int shift;
  std::string coded{};
  std::string decoded{};
  /// The coded letters whose pair has been typed.
  std::set<char> solved{};

  [[nodiscard]] char PlainOf(char letter) const { return Shifted(letter, -shift); }

  /// False for a letter that was already solved.
  bool Solve(char letter) {
    // One pair reveals every occurrence of the letter at once, so a message takes as many pairs as
    // it has different letters.
    for (int i = 0; i < Length(coded); ++i) {
      if (coded[i] == letter && decoded[i] == kHidden) decoded[i] = PlainOf(letter);
    }
    return solved.insert(letter).second;
  }
};

Puzzle Encode(std::string_view message, Random& random) {
  Puzzle puzzle{random.Between(4, 11)};
  // The sign is drawn apart from the size, so the shift may go either way but is never 0.
  if (random.Below(2) != 0) puzzle.shift = -puzzle.shift;
  for (const char character : message) {
    const bool in_clear = Contains(kInClear, character);
    puzzle.coded += in_clear ? character : Shifted(character, puzzle.shift);
    puzzle.decoded += in_clear ? character : kHidden;
  }
  return puzzle;
}

// clang-format off
constexpr auto kInstructions = std::to_array<PageItem>({
    Cleared{{kWhite}}, Cell{2, 1},
    "  Chaque lettre du message remplace une lettre, toujours la même. Par exemple,"_cp,
    " le A remplace le F, le B remplace le G, le C remplace le H, etc.",
    Cell{5, 12}, "Pour dire que le A remplace le F, il te suffira de taper AF.",
    Ink{kYellow}, Cell{3, 5}, "A", Cell{3, 25}, "B", Cell{3, 45}, "C",
    Ink{kLightCyan}, Cell{3, 19}, "F", Cell{3, 39}, "G", Cell{3, 59}, "H",
});
// clang-format on

void ShowMessage(Machine& m, const Puzzle& puzzle) {
  // Both lines start in the same column, which keeps each coded letter above its solution. A
  // message of 30 characters starts in column 25.
  const int col = Nearest((80 - Length(puzzle.coded)) / 2.0);
  m.screen.Print({10, col}, {kYellow}, puzzle.coded);
  m.screen.Print({12, col}, {kLightCyan}, puzzle.decoded);
}

Answer AskPair(Machine& m) {
  constexpr Cell kField{18, 16};
  // The padding wipes the previous pair, and repeating the field brings the position back to its
  // start.
  ShowPage(m, {Ink{kWhite}, Cell{16, 2}, "Tape 2 lettres puis sur ENTER.", kField,
               Padded("▌▌    "_cp, kLongestAnswer), kField});
  m.draw.Box({{0, 220}, {256, 304}}, kGreen);
  return PRISEREP(m, Entry::Capitals);
}

void JudgePair(Machine& m, Play& play, Puzzle& puzzle, const std::string& pair) {
  // The length is checked first because the later tests read both characters. A pair of another
  // length only beeps, a wrong one costs 2 points, a new right one earns 5, and one already solved
  // changes nothing.
  if (Length(pair) != 2) {
    m.speaker.Beep();
  } else if (pair[1] != puzzle.PlainOf(pair[0])) {
    Refuse(m, play, {20, 50});
  } else if (puzzle.Solve(pair[0])) {
    Score(m, play, 5);
    ShowMessage(m, puzzle);
  }
}

}  // namespace

Outcome PlaySecretMessage(Machine& m, Play& play, const Question& question) {
  constexpr Cell kAt{15, 50};
  Puzzle puzzle = Encode(question.list1.front(), m.random);
  ShowPage(m, kInstructions);
  DrawHeading(m, 92, 32, " MESSAGE SECRET ");
  SSCORE(m, play);
  DrawBand(m, {120, 208}, kYellow);
  m.screen.Print({8, 30}, {kYellow}, " MESSAGE A DECODER ");
  ShowMessage(m, puzzle);
  TACTIV(m, KeyLine::WritingNoLexicon);

  // The help is made once from the first coded character, so asking again costs another point but
  // gives the same pair.
  const char first = puzzle.coded[0];
  const std::string help = std::string{first} + " remplace " + puzzle.PlainOf(first);
  // The game is won when no hidden mark is left; the score and message are already up to date
  // then.
  while (Contains(puzzle.decoded, kHidden)) {
    const auto [key, typed] = AskPair(m);
    if (key == Key::F1) AUTREREP(m, play, Action::Help, kAt, help);
    if (key == Key::F2 && AUTREREP(m, play, Action::Pass, kAt) == Sequel::Passed) return Outcome::Passed;
    if (key == Key::Enter) JudgePair(m, play, puzzle, typed);
  }
  CONTINUE(m);
  return Outcome::Found;
}

}  // namespace preau::wordquiz
