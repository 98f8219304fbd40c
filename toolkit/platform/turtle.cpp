/*
 * Runs a string of one-letter drawing commands, in capitals or small letters, with their numbers
 * behind them. It is read once from left to right, rest_ being what is still unread. Position,
 * colour and scale are kept in the caller's pen, so they carry over to the next string. A command
 * that cannot be read throws, after those before it have taken effect.
 */
#include "toolkit/platform/turtle.h"

#include <array>
#include <optional>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

constexpr std::string_view kDirectionLetters = "UDLREFGH";
// In the order of the letters above; y grows downwards, so U is {0, -1}.
constexpr std::array<Point, 8> kDirections = {
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
constexpr int kLargestCount = 9999;

class Interpreter {
 public:
  Interpreter(Canvas& canvas, Pen& pen, std::string_view commands)
      : canvas_(canvas), pen_(pen), commands_(commands), rest_(commands) {}

  void Run() {
    while (Peek() != '\0') Follow(Upper(Take()));
  }

 private:
  void Follow(char command) {
    if (const auto at = kDirectionLetters.find(command); at != std::string_view::npos) {
      const int count = OptionalNumber().value_or(1);
      GoBy({kDirections[at].x * count, kDirections[at].y * count});
    } else if (command == 'M') {
      // Only the sign of the first number decides, and it is left unread for Pair: "M+10,5" moves
      // by, "M10,5" moves to.
      const bool relative = Peek() == '+' || Peek() == '-';
      relative ? GoBy(Pair()) : GoTo(Pair());
    } else if (command == 'B') {
      traces_ = false;
    } else if (command == 'N') {
      comes_back_ = true;
    } else if (command == 'C') {
      pen_.colour = ColourOf(RequiredNumber());
    } else if (command == 'S') {
      pen_.scale = RequiredNumber();
    } else if (command == 'P') {
      const auto [fill, border] = Pair();
      canvas_.Flood(pen_.at, ColourOf(fill), ColourOf(border));
    } else {
      Fail();
    }
  }

  void GoBy(Point units) {
    // Units are quarters of the scale: at scale 4, "R10" moves 10 pixels, at scale 8, 20.
    // Positions given to GoTo directly are not scaled.
    GoTo(pen_.at + Point{Nearest(units.x * pen_.scale / 4.0), Nearest(units.y * pen_.scale / 4.0)});
  }

  void GoTo(Point to) {
    const Point from = pen_.at;
    if (traces_) canvas_.Line(from, to, pen_.colour);
    pen_.at = comes_back_ ? from : to;
    // B and N hold for one move only, so both are reset here, whatever commands stood between them
    // and the move.
    traces_ = true;
    comes_back_ = false;
  }

  Point Pair() {
    const int first = RequiredNumber();
    if (Peek() != ',') Fail();
    Take();
    return {first, RequiredNumber()};
  }

  int RequiredNumber() {
    const std::optional<int> number = OptionalNumber();
    if (!number) Fail();
    return *number;
  }

  std::optional<int> OptionalNumber() {
    const int sign = Peek() == '-' ? -1 : 1;
    if (Peek() == '-' || Peek() == '+') Take();
    if (!IsDigit(Peek())) return std::nullopt;
    int value = 0;
    // Looks at rest_ directly, since Peek would skip blanks and read "1 2" as 12.
    while (!rest_.empty() && IsDigit(rest_.front())) {
      value = 10 * value + (Take() - '0');
      // Checked at every digit, so the value cannot overflow however long the number is.
      if (value > kLargestCount) Fail();
    }
    return sign * value;
  }

  // The next character that is not a blank, left unread.
  char Peek() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    return rest_.empty() ? '\0' : rest_.front();
  }

  // Call it only after Peek or a test has shown that a character is left.
  char Take() {
    const char next = rest_.front();
    rest_.remove_prefix(1);
    return next;
  }

  [[noreturn]] void Fail() const { throw RunFailure(commands_, "tracé incorrect"_cp); }

  Canvas& canvas_;
  Pen& pen_;
  std::string_view commands_;
  std::string_view rest_;
  bool traces_ = true;
  bool comes_back_ = false;
};

}  // namespace

void FollowDrawingString(Canvas& canvas, Pen& pen, std::string_view commands) {
  Interpreter(canvas, pen, commands).Run();
}

}  // namespace preau
