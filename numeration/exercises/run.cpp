/*
 * Runs the loop of questions and keeps the score. PlayQuestions() clears the screen and calls the
 * exercise until it returns Over; the exercise draws its question and hands the steps to Ask().
 * Ask() counts each try in the run's tally, redraws the score and ends the run once Advice() has
 * something to say about it. ShowAdvice() works that text out again from the same tally, so it can
 * be called after the loop.
 */
#include "numeration/exercises/run.h"

namespace preau::numeration {
namespace {

constexpr int kEnoughRight = 72;
constexpr int kTooManyErrors = 20;

/// Between the question and the score.
constexpr Area kRemarkArea = FullRows(10, 20);

/// Empty while the run may go on.
std::string_view Advice(const Tally& tally) {
  if (tally.Errors() >= kTooManyErrors) return "Tu as fait beaucoup d'erreurs. Fais un exercice plus facile.";
  if (tally.right >= kEnoughRight) return "   Tu as assez travaillé sur cet exercice. Change un peu."_cp;
  return {};
}

void SCORE(Machine& m, const Run& run) {
  m.screen.Print({21, 1}, {kYellow, run.Shade(kBlue)}, " SCORE ");
  m.screen.Print({22, 1}, {kWhite, run.Shade(kRed)}, " OUI " + Repeat(U'♥'_cp, run.tally.right));
  m.screen.Print({23, 1}, {kBlack, kLightGreen}, " NON " + Repeat(U'♠'_cp, run.tally.Errors()));
}

void ShowRemark(Machine& m, Ink ink, std::string_view heading, const Items& lines) {
  constexpr Cell kHeading{kRemarkArea.rows.top, 3};
  EFFACE(m, kRemarkArea, kBlack);
  m.screen.Print(kHeading, ink, std::string(heading) + " ");
  // The lines start at row 12, two below the heading, so nine of them fit in the area.
  for (int i = 0; i < Count(lines); ++i) m.screen.Print(kHeading.Down(2 + i).Right(1), {kYellow}, lines[i]);
  m.speaker.Beep();
}

}  // namespace

Colour Run::Shade(Colour colour) const { return monochrome && colour < kGrey && colour != kCyan ? kBlack : colour; }

int DrawDigits(Random& random, int digits) {
  return random.Between(PowerOfTen(digits - 1), PowerOfTen(digits) - 1);
}

Outcome Ask(Machine& m, Run& run, const Question& question) {
  // help follows the first error and explain the second, so this pair also sets the number of
  // tries.
  for (const auto* const after_error : {&question.help, &question.explain}) {
    const Verdict verdict = question.attempt();
    // Escape leaves before the counting and adds no error, but one from the first try stays.
    if (verdict == Verdict::Left) return Outcome::Over;
    ++run.tally.given;
    if (verdict == Verdict::Right) ++run.tally.right;
    SCORE(m, run);
    // Comes before help and explanation, so the error that reaches the limit ends the run without
    // either.
    if (!Advice(run.tally).empty()) return Outcome::Over;
    if (verdict == Verdict::Right) {
      if (question.praise) OUI(m, *question.praise, run.Shade(kRed));
      return Outcome::GoesOn;
    }
    (*after_error)();
  }
  AwaitPrompt(m, kKeyLine);
  return Outcome::GoesOn;
}

// play must change this same Run, through Ask(), for the score redrawn here to be up to date.
void PlayQuestions(Machine& m, const Run& run, const std::function<Outcome()>& play) {
  do {
    m.screen.Clear({kWhite});
    SCORE(m, run);
  } while (play() == Outcome::GoesOn);
}

void ShowAdvice(Machine& m, const Run& run) {
  const std::string_view advice = Advice(run.tally);
  if (advice.empty()) return;
  const Colour background = run.Shade(kRed);
  EFFACE(m, kRemarkArea, kBlack);
  EFFACE(m, {Cols{5, 75}, Rows{10, 14}}, background);
  m.screen.Print({12, 10}, {kYellow, background}, advice);
  CONTINUE(m, {25, 1}, {kWhite, background});
}

std::optional<Direction> AskDirection(Machine& m, const char* up, const char* down) {
  const Choice choice = MDEROUL(m, {up, down, "   Mélange des deux   "_cp}, {6, 50}, {kWhite}, Tags::Hidden);
  // The item number becomes the enumerator, so the menu must keep the order of Direction: up,
  // down, either.
  return choice.Confirmed() ? std::optional(static_cast<Direction>(choice.item)) : std::nullopt;
}

Direction Settle(Random& random, Direction direction) {
  if (direction != Direction::Either) return direction;
  return random.Below(2) == 0 ? Direction::Up : Direction::Down;
}

void ShowBanner(Machine& m, const Run& run, Colour colour, int width, std::string_view instruction) {
  const Area band{Cols{1, width}, Rows{1, 3}};
  EFFACE(m, band, run.Shade(colour));
  // Shade() can turn the band black on a monochrome screen, so a frame marks it there.
  if (run.monochrome) BOX1(m, band, {kWhite, run.Shade(colour)});
  m.screen.Print({2, 3}, {kYellow, run.Shade(colour)}, instruction);
}

void RemindOfPoint(Machine& m, Cell at) { m.screen.Print(at, {kLightGreen}, "Pour la virgule, tape un point."); }

void OpenField(Machine& m, Cell at, std::string_view pattern) {
  m.screen.Print(at, {kWhite}, Padded(pattern, Decimal::kMostDigits));
  m.screen.Print(at, Blinking(kWhite), "-");
  // The empty text puts the cursor back on the first dash, with an ink that does not blink.
  m.screen.Print(at, {kWhite}, "");
}

Answer AwaitAnswer(Machine& m, Key also_ends) {
  // ENTER on an empty field starts the editor again, so that it is not judged as an answer.
  Answer answer = PRISEREP(m);
  while (answer.text.empty() && answer.key != Key::Escape && answer.key != also_ends) answer = PRISEREP(m);
  return answer;
}

std::optional<Decimal> AskNumber(Machine& m, Cell at, std::string_view pattern) {
  OpenField(m, at, pattern);
  const auto [key, typed] = AwaitAnswer(m);
  return key == Key::Escape ? std::nullopt : std::optional(Decimal::Typed(typed));
}

void ShowHelp(Machine& m, const Run& run, const Items& lines) {
  ShowRemark(m, {kWhite, run.Shade(kBlue)}, kHelpHeading, lines);
}

void ShowAnswer(Machine& m, const Items& lines) { ShowRemark(m, {kWhite, kRed}, kAnswerHeading, lines); }

}  // namespace preau::numeration
