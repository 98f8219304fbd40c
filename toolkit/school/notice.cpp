#include "toolkit/school/notice.h"

#include "toolkit/widgets/prompts.h"

namespace preau {
namespace {

void Draw(Machine& m, const std::vector<std::string>& paragraphs) {
  m.screen.Clear({kWhite});
  m.screen.MoveTo({6, 1});
  for (const std::string& paragraph : paragraphs) {
    for (const std::string& line : Wrap(paragraph, m.screen.Width() - 4)) m.screen.PrintLine("  " + line);
    m.screen.PrintLine();
  }
}

void Show(Machine& m, const std::vector<std::string>& paragraphs, bool beeps) {
  const Ink before = m.screen.CurrentInk();
  Draw(m, paragraphs);
  if (beeps) m.speaker.Beep();
  AwaitPrompt(m, {{m.screen.Height(), 2}, {kYellow}, "Pour continuer, appuie sur une touche."});
  m.screen.Clear(before);
}

}  // namespace

void ShowNotice(Machine& m, const std::vector<std::string>& paragraphs) { Show(m, paragraphs, false); }

void ShowWarning(Machine& m, const std::vector<std::string>& paragraphs) { Show(m, paragraphs, true); }

void ShowForAWhile(Machine& m, const std::vector<std::string>& paragraphs, Seconds length) {
  Draw(m, paragraphs);
  DELAI(m, length);
  m.keyboard.DropAll();
}

}  // namespace preau
