/*
 * Shows paragraphs on a cleared screen, then clears it again in the ink that was current before. A
 * notice ends either with a key or after a set time; failed printing uses the timed kind.
 */
#include "toolkit/school/notice.h"

#include <algorithm>

namespace preau {
namespace {

void Draw(Machine& m, const NoticeLook& look, const std::vector<std::string>& paragraphs) {
  m.screen.Clear(look.ink);
  m.screen.MoveTo({6, 1});
  for (const std::string& paragraph : paragraphs) {
    for (const std::string& line : Wrap(paragraph, m.screen.Width() - 4)) m.screen.PrintLine("  " + line);
    m.screen.PrintLine();
  }
}

void Show(Machine& m, const NoticeLook& look, const std::vector<std::string>& paragraphs, bool beeps) {
  const Ink before = m.screen.CurrentInk();
  Draw(m, look, paragraphs);
  if (beeps) m.speaker.Beep();
  // A copy is fitted to the current mode, so `look` can serve any screen. From column 2 of 80, 79
  // characters of the prompt fit. The cut text stays in a local while the prompt is in use.
  KeyPrompt prompt = look.prompt;
  prompt.at.row = std::min(prompt.at.row, m.screen.Height());
  const std::string text = Left(prompt.text, m.screen.Width() - prompt.at.col + 1);
  prompt.text = text;
  prompt.erased = 0;
  AwaitPrompt(m, prompt);
  m.screen.Clear(before);
}

}  // namespace

void ShowNotice(Machine& m, const NoticeLook& look, const std::vector<std::string>& paragraphs) {
  Show(m, look, paragraphs, false);
}

void ShowWarning(Machine& m, const NoticeLook& look, const std::vector<std::string>& paragraphs) {
  Show(m, look, paragraphs, true);
}

void ShowForAWhile(Machine& m, const NoticeLook& look, const std::vector<std::string>& paragraphs, Seconds length) {
  const Ink before = m.screen.CurrentInk();
  Draw(m, look, paragraphs);
  DELAI(m, length);
  // Dropped after the delay, or a key pressed during the message would answer the next screen.
  m.keyboard.DropAll();
  m.screen.Clear(before);
}

bool PrintOrSay(Machine& m, const NoticeLook& look, const Paper& paper) {
  try {
    m.printer.Print(paper);
    return true;
  } catch (const PrintFailure& failure) {
    // Reported here because the failure goes no further; the main loop reports those that reach
    // it.
    m.Report(failure);
    SayNotPrinted(m, look, failure);
    return false;
  }
}

void SayNotPrinted(Machine& m, const NoticeLook& look, const PrintFailure& failure) {
  ShowForAWhile(m, look, {"L'impression n'a pas pu se faire."_cp, failure.what()}, 6s);
}

}  // namespace preau
