/*
 * Takes a pupil through one text: title, indications, rebuilding piece by piece, results, then the
 * microbe game. ChooseText fills a Work, which the steps share and which keeps the errors and the
 * ending chosen. Rebuild returns why it stopped, and Play decides from that whether to save a
 * failure, show the text and start again, or leave. A status goes to the file before the screen
 * that matches it, so stopping the program there does not lose it.
 */
#include "reconstitution/work.h"

#include "reconstitution/microbe.h"
#include "reconstitution/story.h"
#include "reconstitution/titles.h"
#include "reconstitution/widgets.h"

namespace preau::reconstitution {
namespace {

/// The story stays above these rows.
constexpr Area kPanel = FullRows(16, 25);
constexpr Area kAlternatives = FullRows(17, 21);

enum class Outcome { Done, Left, TooManyErrors };

struct Work {
  Pupil& pupil;
  int text;
  int error_limit;
  Story story;
  // Runs on through a second rebuilding, and is not reset.
  int errors = 0;
  /// The element being shown or asked.
  int current = 0;
  // Empty until the fork is answered. Rebuild empties it at the start, as the pupil may choose
  // another ending the second time.
  std::optional<Stretch> ending{};
};

void ShowElement(Machine& m, const Element& element) {
  for (const auto& [at, text] : element.pieces) m.screen.Print(at, kInk, text);
}

void ShowWholeText(Machine& m, const Work& work) {
  const auto show = [&](Stretch stretch) {
    for (int index = stretch.first; index < stretch.end; ++index) ShowElement(m, work.story.elements[index]);
  };
  m.screen.Clear(kInk);
  show({0, work.story.common_count});
  // Before the fork is answered, the common part alone is shown; afterwards the chosen ending
  // follows. The other endings stay hidden.
  if (work.ending && work.current >= work.story.common_count) show(*work.ending);
}

void PrintRows(Machine& m, int top, Ink ink, const std::vector<std::string>& rows) {
  for (int i = 0; i < Count(rows); ++i) m.screen.Print({top + i, 1}, ink, rows[i]);
}

void Introduce(Machine& m, const Work& work) {
  ShowPage(m,
           {Cleared{kInk}, Cell{2, 5}, " Voici quelques indications concernant l'histoire que tu dois retrouver.",
            DoubleFrame(Cols{1, 80}, Rows{1, 3})});
  PrintRows(m, kIndicationsRow, kPromptInk, work.story.indications);
  ShowPage(m, {DoubleFrame(Cols{1, 80}, Rows{6, work.story.indications_frame_bottom}), PressAnyKey()});
  if (!work.story.shown_first) return;

  ShowWholeText(m, work);
  ShowPage(m, {Cell{21, 2}, "Lis bien ce texte. Je vais l'effacer et tu devras le reconstituer.", PressAnyKey()});
}

Stretch AskEnding(Machine& m, const std::vector<StoryEnding>& endings) {
  constexpr ColumnLayout kLayout{.first = {21, 1}, .rows = 5, .pitch = 40};
  // Up to five endings take one column and the full width; from six on there are two columns of
  // 40, and a longer title would run into the second.
  const int width = Count(endings) > kLayout.rows ? kLayout.pitch : kScreenColumns;
  m.speaker.Beep();
  ShowPage(m, {Blanked{kPanel, {kWhite, kCyan}}, Cell{17, 10}, Blinking(kYellow, kCyan), " A T T E N T I O N ",
               Cell{19, 1}, kMenuInk, " Comment veux-tu finir cette histoire?"});
  for (int i = 0; i < Count(endings); ++i) {
    m.screen.Print(kLayout.Place(i), Left(Number(i + 1) + "> " + endings[i].title, width));
  }
  while (true) {
    // On a French keyboard the key of 1 gives « & »: the digit row counts by the digits printed on it.
    const int chosen = m.keyboard.AsDigit(m.keyboard.Wait()) - '1';
    // With two endings, 0 gives -1 and 3 gives 2: both are ignored and the wait goes on.
    if (chosen < 0 || chosen >= Count(endings)) continue;
    EFFACE(m, kAlternatives, {kWhite, kCyan});
    return endings[chosen].elements;
  }
}

/// The bottom row of the question's menu.
int MenuBottom(const Element& element) { return kPanel.rows.top + Count(element.alternatives) + 1; }

Choice ChooseAlternative(Machine& m, const Element& element) {
  TextMenu menu{{}, {kPanel.rows.top, 4}, {kWhite}};
  for (const std::string& alternative : element.alternatives) menu.items.push_back(" " + alternative + " ");
  m.screen.Print({25, 1}, kPromptInk,
                 "  Choisis ce qui te paraît juste.                                               "_cp);
  // The full width is blanked, or the colours left by the last wrong answer would show beside the
  // menu.
  EFFACE(m, FullRows(kPanel.rows.top, MenuBottom(element)), {kWhite, kBlack});
  return MenuSelect(m, menu, Frame::Single);
}

void FlashWrongChoice(Machine& m, int chosen) {
  ShowPage(m, {Blanked{kAlternatives, {kWhite, kMagenta}}, Cell{kAlternatives.rows.top + chosen, 1},
               Number(chosen + 1) + ">", kGlance / 2});
}

void Explain(Machine& m, const Element& element, int chosen) {
  const auto [top, bottom] = element.ExplanationRows();
  // Starts on the bottom row of the menu, which is drawn over it next. With two alternatives that
  // is row 19, so the red takes over from the menu with no row of the magenta flash left between
  // them.
  EFFACE(m, FullRows(MenuBottom(element), bottom), {kWhite, kRed});
  PrintRows(m, top, {kWhite, kRed}, element.explanations[chosen]);
}

Outcome AskElementChoice(Machine& m, Work& work, const Element& element) {
  // Removes the explanation left by the question before.
  EFFACE(m, FullRows(17, 24), {kWhite, kBlue});
  while (true) {
    const Choice choice = ChooseAlternative(m, element);
    if (choice.Escaped()) {
      if (ConfirmStop(m)) return Outcome::Left;
      // Staying costs no error: the same question is asked again.
      continue;
    }
    if (choice.item == element.right) return Outcome::Done;
    FlashWrongChoice(m, choice.item);
    // The count goes on past the limit, which is thus met only once.
    if (++work.errors == work.error_limit) return Outcome::TooManyErrors;
    Explain(m, element, choice.item);
  }
}

Outcome Rebuild(Machine& m, Work& work) {
  m.screen.Clear(kInk);
  work.ending.reset();
  // `left` is what remains to be shown. With elements 0 to 5 and the fork at 2, the ending {3, 4}
  // replaces {3, 6}: element 3 is shown, and 4 and 5 are skipped.
  for (Stretch left{0, Count(work.story.elements)}; left.first < left.end;) {
    work.current = left.first++;
    const Element& element = work.story.elements[work.current];
    if (element.IsFork()) {
      left = AskEnding(m, work.story.endings);
      work.ending = left;
    } else if (element.IsQuestion()) {
      if (const Outcome outcome = AskElementChoice(m, work, element); outcome != Outcome::Done) return outcome;
    }
    ShowElement(m, element);
  }
  return Outcome::Done;
}

void GiveTextAway(Machine& m, const Work& work) {
  ShowPage(m, {Blanked{kPanel, {kWhite, kBlue}}, Cell{20, 1}, Blinking(kWhite, kBlue), " ATTENTION :",
               Ink{kLightCyan, kBlue}, "   Tu fais trop d'erreurs. Je vais te montrer le texte entier. Ensuite,",
               "   tu devras le reconstituer. "});
  for (int beep = 0; beep < 3; ++beep) m.speaker.Beep();
  AwaitPrompt(m, PressAnyKey());
  ShowWholeText(m, work);
  AwaitPrompt(m, PressAnyKey());
}

void ShowResults(Machine& m, int errors) {
  // The prompt stands before the heading in the page: the rebuilt text waits for a key, and the
  // results come after it.
  ShowPage(m, {Blanked{kPanel, {kWhite, kBlue}}, PressAnyKey(2), Cell{21, 30}, kInk, " R E S U L T A T S :"});
  if (errors == 0) {
    m.screen.Print({23, 21}, "EXCELLENT, tu n'as fait aucune erreur.");
  } else if (errors == 1) {
    m.screen.Print({23, 21}, "TRES BIEN, tu n'as fait qu'une erreur.");
  } else {
    m.screen.Print({23, 30}, "Tu as fait" + Number(errors) + "erreurs.");
  }
  ShowPage(m, {DoubleFrame(Cols{1, 80}, Rows{20, 24}, kPromptInk), PressAnyKey(2)});
}

void Play(Machine& m, Work& work) {
  Introduce(m, work);
  // TooManyErrors can come once, so there are at most two rebuildings. The failure is saved before
  // the text is given away.
  for (Outcome outcome = Rebuild(m, work); outcome != Outcome::Done; outcome = Rebuild(m, work)) {
    if (outcome == Outcome::Left) return;
    RecordStatus(m.files, work.pupil, Status::Failed, work.text);
    GiveTextAway(m, work);
  }
  // With a limit of 2, one error is a success; four leave the failure saved earlier.
  if (work.errors < work.error_limit) RecordStatus(m.files, work.pupil, Status::Succeeded, work.text);
  ShowResults(m, work.errors);
  PlayMicrobe(m);
}

}  // namespace

void ChooseText(Machine& m, Classroom& classroom, Pupil& pupil) {
  const std::optional<int> text = ChooseTitle(m, classroom.titles, pupil);
  // Escape in the list leaves before a story is read or a status saved.
  if (!text) return;
  ShowPage(m, {Cleared{kInk}, "", "", "  Je cherche ...", kGlance / 2});
  Work work{pupil, *text, classroom.settings.error_limit, LoadStory(m.files, *text, classroom.titles[*text].key)};
  // Only now: a text that cannot be read must not cost the pupil an earlier success.
  RecordStatus(m.files, pupil, Status::Unfinished, *text);
  Play(m, work);
}

}  // namespace preau::reconstitution
