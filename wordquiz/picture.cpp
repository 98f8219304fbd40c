/*
 * Shows a theme's picture and asks the questions set on it, scoring those that want a number.
 * PresentPicture has to come first: it leaves the bare picture in `play.picture`, from which
 * ShowPicture rebuilds the scene for later questions. The theme's fills are painted anew at each
 * rebuild, so a question's own area lasts only until the next one.
 */
#include "wordquiz/picture.h"

namespace preau::wordquiz {
namespace {

constexpr Point kPictureCorner{639, 415};

void Paint(Machine& m, const Fill& fill) { m.draw.Flood(fill.from, fill.colour, fill.border); }

void ShowPicture(Machine& m, const Play& play) {
  m.draw.LoadPlane(play.picture);
  for (const Fill& fill : play.theme.fills) Paint(m, fill);
}

// The right number gives 10 points, 0 gives up for -5, and another number costs 2 and is asked
// again: two misses and then the answer make 10 - 2 - 2 = 6.
void AskNumber(Machine& m, Play& play, const PictureQuestion& question) {
  constexpr Cell kField{28, 40};
  m.screen.Print({27, 1}, {kYellow}, Left(question.text, 57) + " ( 0 si tu ne sais pas)");
  while (true) {
    m.screen.Print(kField, {kYellow}, Blanks(8));
    m.screen.MoveTo(kField);
    // An answer is a count, which takes no sign unless the theme's answer has one: on a French keyboard the key of
    // 6 gives « - » without Shift.
    const int number = ReadNumber(m, question.answer < 0 ? INT16_MIN : 0, INT16_MAX);
    if (number == question.answer) {
      play.Add(10);
      return m.screen.Print({29, 1}, {kLightGreen}, "    C'est juste.         ");
    }
    if (number == 0) {
      play.Add(-5);
      return m.screen.Print({28, 1}, {kLightGreen}, "La bonne réponse est"_cp + Number(question.answer));
    }
    play.Add(-2);
    RefuseWithBeep(m, play, {20, 50});
  }
}

}  // namespace

void PresentPicture(Machine& m, Play& play) {
  m.keyboard.Drop();
  m.screen.Clear({kGrey});
  m.DrawPicture(play.theme.picture, kPictureCorner);
  // Saved before ShowPicture paints the fills, so that the plane holds the picture alone.
  play.picture = m.draw.SavePlane();
  ShowPicture(m, play);
  PrintWrapped(m, {27, 1}, {kWhite}, Joined(play.theme.captions, ""));
  CONTINUE(m);
}

void AskPictureQuestion(Machine& m, Play& play, const PictureQuestion& question) {
  if (question.mode == PictureMode::None) return;
  // The mode is a digit of the question file: one beyond Area draws nothing and only waits for the
  // key.
  if (question.mode <= PictureMode::Area) ShowPicture(m, play);
  if (question.mode == PictureMode::Number) AskNumber(m, play, question);
  if (question.mode == PictureMode::Text) PrintWrapped(m, {28, 1}, {kLightGreen}, question.text);
  if (question.mode == PictureMode::Area) {
    PrintWrapped(m, {28, 1}, {kYellow}, question.text);
    Paint(m, question.area);
  }
  CONTINUE(m, kWhite);
}

}  // namespace preau::wordquiz
