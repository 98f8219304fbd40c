/*
 * Plays one series: each calculation is shown, answered, scored and followed by a verdict.
 * AskSeries keeps the running tally, while TakeAnswers handles the tries for one calculation and
 * turns them into points. Texts are drawn straight over the background, so two copies of it, taken
 * at the start, are put back between steps. Escape during any answer abandons the series.
 */
#include "operations/questions.h"

#include "operations/answer.h"
#include "operations/assessment.h"
#include "operations/fonts.h"
#include "operations/panels.h"
#include "operations/widgets.h"
#include "toolkit/widgets/prompts.h"

namespace preau::operations {
namespace {

constexpr Rect kQuestionZone{{0, 13}, {639, 120}};
constexpr Rect kMessageZone{{0, 270}, {619, 340}};
constexpr Rect kMessageBox{{120, 270}, {519, 325}};
constexpr Seconds kVerdictShown = 1s;

/// A piece of the background, to be put back after something has covered it.
class Backdrop {
 public:
  // The zone is copied at construction, so this must be built while the background is still bare
  // there. It keeps a reference to the canvas, which must outlive it.
  Backdrop(Canvas& draw, Rect zone) : draw_(draw), corner_(zone.from), patch_(draw.Grab(zone)) {}
  void Restore() const { draw_.Put(corner_, patch_); }

 private:
  Canvas& draw_;
  Point corner_;
  Patch patch_;
};

void ShowQuestion(Machine& m, const std::string& question) {
  constexpr int kHeaderWidth = 400;
  const int width = QuestionWidth(question);
  // A question 300 pixels wide gives left = 128 and a white box from x = 167 to 472; the cyan band
  // stays 400 wide to hold the heading. From 400 up the band follows the question: at 456, left
  // and margin are both 50.
  const int left = (556 - width) / 2;
  const int margin = width < kHeaderWidth ? (kPixelWidth - kHeaderWidth) / 2 : left;
  m.draw.FillBox({{margin, 13}, {kPixelWidth - margin, 120}}, kCyan);
  MESSAGEL(m, " CALCUL  A  FAIRE ", {120, 28}, {1, kYellow, kCyan});
  MESSAGEC(m, question, {left, 54}, {3, kYellow, kCyan});
  m.draw.Box({{left + 39, 50}, {600 - left, 105}}, kWhite);
}

void SayTooLate(Machine& m) {
  m.draw.FillBox(kMessageBox, kBlue);
  MESSAGEL(m, "TROP TARD", {100, 275}, {2, kWhite, kBlue});
  MESSAGEL(m, "REDONNE TA REPONSE", {120, 305}, {1, kWhite, kBlue});
}

void SayNo(Machine& m) {
  m.draw.FillBox(kMessageBox, kWhite);
  MESSAGEL(m, "REDONNE TA REPONSE", {120, 312}, {1, kBlue, kWhite});
  MESSAGEL(m, "NON", {120, 270}, {4, kLightRed, kWhite});
  DELAI(m, kVerdictShown);
}

void SayYes(Machine& m) {
  MESSAGEL(m, "OUI", {120, 270}, {4, kBlue, kLightGreen});
  DELAI(m, kVerdictShown);
}

void GiveAway(Machine& m, const std::string& answer) {
  m.draw.FillBox({{170, 270}, {469, 340}}, kLightMagenta);
  MESSAGEL(m, "LA REPONSE EST", {165, 275}, {1, kBlue, kLightMagenta});
  MESSAGEC(m, answer, {AnswerBox(Length(answer)).TextX(), 288}, {3, kBlue, kLightMagenta});
  m.keyboard.Wait();
}

/// The points that the pupil's answers earn; nothing after Escape.
std::optional<int> TakeAnswers(Machine& m, bool& sound, const Calculation& calculation, int seconds,
                               const Backdrop& messages) {
  const AnswerBox box(Length(calculation.answer));
  box.Draw(m);
  Reply reply = ReadTimedAnswer(m, box, seconds, sound);
  const bool late = reply.end == Reply::End::TimeOver;
  // The second reading has no time limit, but late stays true and is passed to Points whichever
  // try succeeds.
  if (late) {
    SayTooLate(m);
    if (sound) m.speaker.Beep();
    reply = ReadTimedAnswer(m, box, std::nullopt, sound);
    messages.Restore();
  }
  // reply may come from the timed reading or the one after it, so this one test covers Escape in
  // both.
  if (reply.end == Reply::End::Left) return std::nullopt;
  if (calculation.Accepts(reply.text)) return Points(false, late);

  // A wrong answer allows one more try, without a time limit. A second wrong answer earns 0, which
  // makes AskSeries give the answer away.
  SayNo(m);
  messages.Restore();
  reply = ReadTimedAnswer(m, box, std::nullopt, sound);
  if (reply.end == Reply::End::Left) return std::nullopt;
  return calculation.Accepts(reply.text) ? Points(true, late) : 0;
}

}  // namespace

std::optional<Tally> AskSeries(Machine& m, Classroom& classroom, const Series& series, const TallyKeeper& keep) {
  LoadBackground(m);
  ClearClock(m);
  // Both copies are taken after the background is loaded and before any question or message is
  // drawn on it.
  const Backdrop question(m.draw, kQuestionZone);
  const Backdrop messages(m.draw, kMessageZone);
  DrawScorePanel(m, series.level, series.score, classroom.settings.record);

  Tally tally;
  for (int place = 0; const Calculation& calculation : series.calculations) {
    question.Restore();
    ShowQuestion(m, calculation.question);
    const std::optional<int> points = TakeAnswers(m, classroom.sound, calculation, series.seconds, messages);
    // Leaving drops the points gathered so far: the tally is not returned and keep is not called.
    if (!points) return std::nullopt;
    tally.points += *points;
    if (*points == kFullPoints) ++tally.jokers;
    // series.score stays at its starting value, so the whole tally is added each time: 100
    // beforehand and 6 won so far show 106.
    SCORE(m, tally.points, Saturated(series.score + tally.points));
    CHIFSCOR(m, place++, *points);
    // The line above has already advanced place, so in a series of ten it reaches 10 only after
    // the last answer. An empty keep is skipped.
    if (keep && place == Count(series.calculations)) keep(tally);
    *points > 0 ? SayYes(m) : GiveAway(m, calculation.answer);
    messages.Restore();
  }
  return tally;
}

}  // namespace preau::operations
