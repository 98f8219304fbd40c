/*
 * Takes a text from the screen itself, blanks out parts of every line and has the pupil put the
 * lines back in random order. The intact lines and the eaten ones are kept in two lists with the
 * same indexes, and each line found is copied from the first to the second. The caller must have
 * the text standing on the rows of kTextRows when PlayMicrobe starts.
 */
#include "reconstitution/microbe.h"

#include "reconstitution/story.h"
#include "reconstitution/widgets.h"

namespace preau::reconstitution {
namespace {

constexpr Rows kTextRows{3, 15};
constexpr int kBite = 5;
constexpr int kPasses = 18;
constexpr Seconds kPassLength = 0.1s;
constexpr Ink kLineInk{kLightCyan};
constexpr Cell kVerdictPlace{18, 33};

// A row that starts with a bite's worth of blanks counts as empty, and two of those in a row end the text.
Items ReadTextBack(const Screen& screen) {
  Items lines;
  for (int row = kTextRows.top, empty_rows = 0; row <= kTextRows.bottom && empty_rows < 2; ++row) {
    std::string line;
    for (int col = 1; col <= kScreenColumns; ++col) line += screen.CharacterAt({row, col});
    empty_rows = line.starts_with(Blanks(kBite)) ? empty_rows + 1 : 0;
    // Empty rows are left out, so the places are packed: text on rows 3, 4 and 6 gets the indexes
    // 0, 1 and 2.
    if (empty_rows == 0) lines.push_back(line);
  }
  return lines;
}

// Line i stands on row i + 1, and PlayMicrobe counts on the same rule when it prints a line that
// was found.
void ShowLines(Machine& m, const Items& lines) {
  for (int i = 0; i < Count(lines); ++i) m.screen.Print({i + 1, 1}, kLineInk, lines[i]);
}

// Blanks replace the characters instead of removing them, so the line keeps its length and its
// columns. The offset counts from 0.
void Bite(std::string& line, int offset) { line.replace(offset, kBite, Blanks(kBite)); }

Items Devour(Machine& m, Items lines) {
  ShowPage(m, {Cleared{{kWhite}}, Cell{20, 32}, Blinking(kWhite), "A  L  E  R  T  E", Cell{21, 21}, Ink{kWhite},
               "Un microbe vient de dévorer ton texte."_cp, Framed{FullRows(19, 23), {kLightRed}}});
  // Each pass shows the lines before it bites them: the first one shows the text still whole, for
  // longer than the others, and the bites of the last one appear with the ShowLines after the
  // loop.
  for (int pass = 0; pass < kPasses; ++pass) {
    ShowLines(m, lines);
    DELAI(m, pass == 0 ? kGlance : kPassLength);
    for (std::string& line : lines) Bite(line, m.random.Below(kScreenColumns - kBite));
  }
  for (std::string& line : lines) {
    // Both ends go in every line, whatever the random bites have left.
    Bite(line, 0);
    Bite(line, kScreenColumns - kBite);
  }
  ShowLines(m, lines);
  m.screen.Print({22, 6}, {kYellow}, "Tu vas essayer de le reconstruire ligne par ligne. Presse une touche.");
  m.keyboard.Wait();
  EFFACE(m, FullRows(20, 24), {kWhite, kBlack});
  return lines;
}

/// Asks until the pupil finds the place of `line`, which is `place`. False when the pupil leaves.
bool FindPlace(Machine& m, const Items& eaten, const std::string& line, int place, int selected) {
  ShowPage(m, {Blanked{FullRows(18, 22), {kWhite, kGreen}}, Cell{19, 2}, Ink{kYellow},
               "Avec les flèches, choisis la place de la ligne ci-dessous dans le texte mangé."_cp, Cell{21, 1},
               kInk, Unended{line}});
  while (true) {
    // The eaten lines are the menu items, so the chosen index is the place itself.
    const Choice choice = MenuSelect(m, {eaten, {0, 1}, kLineInk}, Frame::None, selected);
    if (choice.Escaped()) return false;
    m.screen.Print(kVerdictPlace, {kGreen, kGreen}, Blanks(13));
    if (choice.item == place) return true;
    m.speaker.Beep();
    m.screen.Print(kVerdictPlace, {kWhite, kRed}, "  N   O   N  ");
    // The next try starts from the wrong choice, not from the top.
    selected = choice.item;
  }
}

}  // namespace

void PlayMicrobe(Machine& m) {
  const Items lines = ReadTextBack(m.screen);
  if (lines.empty()) return;
  Items eaten = Devour(m, lines);
  for (int selected = 0; const int place : m.random.Order(Count(lines))) {
    if (!FindPlace(m, eaten, lines[place], place, selected)) return;
    m.screen.Print({place + 1, 1}, kLineInk.Reversed(), lines[place]);
    // The list must change along with the screen, because the next menu is drawn from it.
    eaten[place] = lines[place];
    selected = place;
  }
  const std::string margin = Blanks(28);
  ShowPage(m, {Blanked{FullRows(18, 23), {kWhite, kBrown}}, Block{20, 26}, Blinking(kYellow), margin,
               "   B   R   A   V   O    !   ", margin, PressAnyKey(2, {kYellow})});
}

}  // namespace preau::reconstitution
