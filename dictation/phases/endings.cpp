/*
 * Takes the pupil through the gaps of a text in order, offering the entries of each gap's set and
 * allowing up to two tries. A wrong choice shows a hint and adds to the run's difficulties, but
 * only the first one at a gap counts as an error on the card. Refusing to go on at any gap ends
 * the phase at once.
 */
#include <algorithm>

#include "dictation/phases/phases.h"
#include "dictation/widgets.h"

namespace preau::dictation {
namespace {

constexpr int kEntryColumn = 5;

struct Try {
  Colour marker;
  Ink hint;
};

// One row per try, used with the hint of the same index, so a gap needs as many hints as there are
// rows here.
constexpr std::array<Try, 2> kTries = {{{kLightRed, {kBlue, kCyan}}, {kWhite, {kYellow, kRed}}}};

Choice OfferInColumns(Machine& m, const EndingSet& entries, Rows rows) {
  std::vector<ColouredItem> items;
  for (const std::string& entry : entries) items.push_back({entry + " ", kGrey});
  // Long entries push the second column and the frame to the right.
  const int width = LongestLength(entries) + 3;
  // A longest entry of 8 letters gives a width of 11, a pitch of 15 and a right edge at 5 + 15 +
  // 11 = 31. One of 14 letters gives 17, 17 and 39.
  const int pitch = std::max(15, width);
  BOX1(m, {Cols{1, std::max(30, kEntryColumn + pitch + width)}, rows}, {kLightGreen});
  return ChooseInColumns(m, items, {rows.top + 1, kEntryColumn}, pitch);
}

Choice OfferInMenu(Machine& m, const EndingSet& entries, Rows rows) {
  Menu menu{{}, {rows.top + 1, kEntryColumn}, {kWhite}, kLightGreen};
  for (const std::string& entry : entries) menu.items.push_back(entry + " ");
  return MenuSelect(m, menu);
}

/// Nothing when the pupil stops.
std::optional<int> ChooseEnding(Machine& m, const Text& text, const WordRecord& gap) {
  m.screen.Print({25, 1}, {kLightMagenta}, " Choisis ta réponse et ENTER. "_cp);
  DELAI(m, 0.25s);
  // Discards keys pressed during the delay, which would otherwise act on the chooser before the
  // pupil has seen it.
  m.keyboard.Drop();
  const auto offer = gap.HasManyEntries() ? OfferInColumns : OfferInMenu;
  // Escape leads to the question whether to stop; if the pupil declines, the same entries are
  // offered again.
  do {
    if (const Choice choice = offer(m, gap.entries, text.ChooserRows(gap)); choice.Confirmed()) return choice.item;
  } while (!ConfirmStop(m));
  return std::nullopt;
}

void ShowHint(Machine& m, std::string_view hint, Ink ink) {
  if (hint.empty()) return;
  EFFACE(m, FullRows(22, 25), {kWhite});
  m.screen.Print({23, 1}, ink, hint);
}

void ShowAnswer(Machine& m, const WordRecord& gap) {
  // Clears the full width first: the marker would remain if there were nothing to show, as with a
  // word that takes no ending.
  m.screen.Print(gap.at, {kGrey}, Blanks(gap.width));
  m.screen.Print(gap.at, {kLightGreen}, gap.Shown());
}

Outcome AskGap(Machine& m, Run& run, const WordRecord& gap) {
  ClearBelowText(m, run.text);
  ShowDifficultyCount(m, run);
  for (int attempt = 0; attempt < Count(kTries); ++attempt) {
    m.screen.Print(gap.at, Blinking(kTries[attempt].marker), "█"_cp);
    const std::optional<int> choice = ChooseEnding(m, run.text, gap);
    if (!choice) return Outcome::Left;
    if (choice == gap.right) {
      ShowAnswer(m, gap);
      return Outcome::Done;
    }

    // Counted at the first try only: a gap missed twice adds one error to its set but two
    // difficulties to the run.
    if (attempt == 0) ++run.card.Errors(gap.set);
    // The hint must come before the count, since it erases rows 22 to 25 and the count stands on
    // row 25; AddDifficulty then draws it again.
    ShowHint(m, gap.hints[attempt], kTries[attempt].hint);
    AddDifficulty(m, run);
    m.speaker.Beep();
    // With a single entry left, a second try would teach nothing.
    if (Count(gap.entries) == 2) {
      PauseForKey(m);
      ShowAnswer(m, gap);
      return Outcome::Done;
    }
  }
  ShowAnswer(m, gap);
  PauseForKey(m);
  return Outcome::Done;
}

}  // namespace

Outcome AskEndings(Machine& m, Run& run) {
  for (const WordRecord& gap : run.text.gaps) {
    if (AskGap(m, run, gap) == Outcome::Left) return Outcome::Left;
  }
  return Outcome::Done;
}

}  // namespace preau::dictation
