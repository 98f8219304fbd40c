// Step 5: rebuilding a sentence from groups of words, some of which are of no use.
#include <algorithm>

#include "themes/steps/steps.h"

namespace preau::themes {
namespace {

constexpr Cell kBigWord{5, 54};
constexpr Ink kSentenceInk{kYellow, kMagenta};
constexpr int kFinished = 0;
constexpr const char* kBullet = "> ";

constexpr auto kIntroduction = std::to_array<PageItem>({
    kBlankStep,
    Cell{12, 1},
    kPlainInk,
    "       Maintenant, tu vas reconstituer des phrases qui sont en morceaux.",
    "       Attention, certains groupes de mots ne servent à rien."_cp,
    Framed{FullRows(10, 15), kRedInk, Frame::Double},
    PressAnyKey(kBlue),
});

// The errors passed in are those of this sentence, the present one included, so the explanation
// comes with the third. CountError adds to the total of the whole run.
void Refuse(Machine& m, Run& run, const CutSentence& sentence, int errors) {
  constexpr Area kHelp = FullRows(19, kLastStepRow);
  ShowBigNo(m, kBigWord);
  if (errors > kErrorsBeforeHelp) {
    ShowPage(m, {Blanked{kHelp, {kYellow}}, Cell{20, 1}, run.theme.Explanation(sentence.explanation),
                 Framed{kHelp, {kLightGreen}}});
  }
  CountError(m, run);
}

// The item keeps its place as a bare bullet, because item numbers must go on matching
// sentence.groups. The blanks are measured on the old text, so they have to be printed before it
// is replaced.
void TakeOffList(Machine& m, Menu& menu, int item) {
  m.screen.Print(menu.first.Down(item), kPlainInk, Blanks(Length(menu.items[item])));
  menu.items[item] = kBullet;
}

Outcome Rebuild(Machine& m, Run& run, const CutSentence& sentence) {
  Menu menu{{"PHRASE TERMINEE."}, {2, 3}, kPlainInk};
  for (const Group& group : sentence.groups) menu.items.push_back(kBullet + group.text);
  // The last group stands on row groups + 2, one above the bottom of the frame. With 8 groups the
  // frame ends on row 11 and the sentence stays at 14; with 12 it ends on 15 and the sentence
  // starts at 16.
  const int list_bottom = Count(sentence.groups) + 3;
  // A long list pushes the sentence down.
  const int top = std::max(14, list_bottom + 1);
  ShowPage(m, {kBlankStep, Framed{{Cols{1, 49}, Rows{1, list_bottom}}, kRedInk},
               Blanked{FullRows(top, top + 3), kSentenceInk}});

  SentenceLayout layout(top + 1);
  int placed = 0;
  int errors = 0;
  // Starts on the first group, since item 0 declares the sentence finished.
  int selected = 1;
  while (AskItem(m, menu, selected)) {
    const bool whole = placed == sentence.needed;
    if (whole && selected == kFinished) return Outcome::Done;
    // With two groups placed, only the one whose place is 3 is accepted. Finishing too early,
    // adding to a whole sentence and choosing an emptied line all count as errors, the last
    // because its place is already behind.
    if (whole || selected == kFinished || sentence.groups[selected - 1].place != placed + 1) {
      Refuse(m, run, sentence, ++errors);
      continue;
    }
    TakeOffList(m, menu, selected);
    for (const auto& [at, text] : layout.Add(sentence.groups[selected - 1].text))
      m.screen.Print(at, kSentenceInk, text);
    ++placed;
    // Moves on to the next line. After the last one it wraps round to item 0, the line that ends
    // the sentence.
    selected = (selected + 1) % Count(menu.items);
  }
  return Outcome::Left;
}

}  // namespace

Outcome PlayCutSentences(Machine& m, Run& run) {
  ShowPage(m, kIntroduction);
  for (const CutSentence& sentence : run.theme.cut_sentences) {
    if (Rebuild(m, run, sentence) == Outcome::Left) return Outcome::Left;
  }
  return Outcome::Done;
}

}  // namespace preau::themes
