// What the seven exercises share: the score, the two tries at a question, the usual places on the screen.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "numeration/card.h"
#include "numeration/decimal.h"
#include "numeration/widgets.h"

namespace preau::numeration {

/// In the first four exercises, this level has decimals and the ones below it have whole numbers.
inline constexpr int kDecimalLevel = 5;

/// One run of an exercise.
struct Run {
  int level;
  bool monochrome;
  Tally tally{};

  /// The background to draw with in place of this one: a monochrome screen has black for some.
  [[nodiscard]] Colour Shade(Colour colour) const;
};

/// The size of the whole numbers of the first three exercises.
constexpr int DigitsAt(int level) { return level + 2; }
/// Any whole number of exactly that many digits.
int DrawDigits(Random& random, int digits);

enum class Verdict { Right, Wrong, Left };
enum class Outcome { GoesOn, Over };

constexpr Verdict RightIf(bool right) { return right ? Verdict::Right : Verdict::Wrong; }

/// The steps of a question that is on the screen.
struct Question {
  /// Takes an answer and judges it.
  std::function<Verdict()> attempt;
  /// After a first error.
  std::function<void()> help;
  /// After a second one: shows the answer, which then stays until a key.
  std::function<void()> explain;
  /// Where a right answer flashes "yes", if it does.
  std::optional<Cell> praise = Cell{15, 50};
};

/// Gives two tries and counts each. The run is over on Escape, or as soon as the score reaches a limit.
Outcome Ask(Machine& m, Run& run, const Question& question);

/// Plays one question after the other, each on a screen that holds only the score.
void PlayQuestions(Machine& m, const Run& run, const std::function<Outcome()>& play);

/// If the score ended the run, says why and waits for a key. Apart from the run, so that its result is saved first.
void ShowAdvice(Machine& m, const Run& run);

/// Whether an operation makes its number larger or smaller.
enum class Direction { Up, Down, Either };

/// The menu beside that of the levels; nothing on Escape.
std::optional<Direction> AskDirection(Machine& m, const char* up, const char* down);
/// `Up` or `Down`.
Direction Settle(Random& random, Direction direction);

/// The band of the first three rows, with its instruction.
void ShowBanner(Machine& m, const Run& run, Colour colour, int width, std::string_view instruction);

/// Pupils write a comma at school, and the editor ignores it: "3,05" would be taken for 305.
void RemindOfPoint(Machine& m, Cell at);

/// Draws `pattern` over whatever was typed there before, and puts the cursor at its start.
void OpenField(Machine& m, Cell at, std::string_view pattern);
/// Edits until something is typed, or up to Escape or `also_ends`.
Answer AwaitAnswer(Machine& m, Key also_ends = Key::Escape);
/// Both of these; nothing on Escape.
std::optional<Decimal> AskNumber(Machine& m, Cell at, std::string_view pattern);

inline constexpr std::string_view kPlainField = "---------";
inline constexpr const char* kHelpHeading = " Je t'aide.";
inline constexpr const char* kAnswerHeading = " Non, voici la réponse."_cp;

/// These beep, and fill the middle of the screen with their heading and these lines.
void ShowHelp(Machine& m, const Run& run, const Items& lines);
void ShowAnswer(Machine& m, const Items& lines);

}  // namespace preau::numeration
