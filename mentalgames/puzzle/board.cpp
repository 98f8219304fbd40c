/*
 * Plays the puzzle of the hidden multiplication. PlayDigitPuzzle draws the board, then repeats:
 * show the status, let ReadColumnDigit pick a column and a digit, and either refuse a digit
 * already tried there or propose it and redraw the column. The Multiplication holds the whole
 * state of the game, and DrawColumn derives from it what is hidden, shown or red. The loop ends
 * when all digits are found or on Escape.
 */
#include "mentalgames/puzzle/multiplication.h"
#include "mentalgames/puzzle/puzzle.h"
#include "toolkit/widgets/choice.h"
#include "toolkit/widgets/page.h"

namespace preau::mentalgames {
namespace {

constexpr int kLastColumn = Multiplication::kColumns - 1;
constexpr int kMultiplierLine = 1;
constexpr Ink kPanel{kDarkGrey, kCyan};
constexpr Area kMessageArea{Cols{1, 40}, Rows{20, 25}};
constexpr Cell kMessage{21, 1};

// Lines and columns are two cells apart, which leaves a row under each line for the rules. The
// last column stands at 3 + 2 * 10 = 23, clear of the panel that starts at 28.
Cell PlaceOf(int line, int column) { return {5 + 2 * line, 3 + 2 * column}; }
// One row a digit and one cell a column: digit 4 of column 10 is at row 11, column 39.
Cell PanelPlaceOf(char digit, int column) { return {7 + digit - '0', 29 + column}; }

/// Draws a column of the multiplication, and its ten digits on the panel.
void DrawColumn(Machine& m, const Multiplication& puzzle, int column, bool highlighted) {
  const Colour background = highlighted ? kBlue : kBlack;
  for (int line = 0; line < Count(puzzle.Lines()); ++line) {
    const char digit = puzzle.Lines()[line][column];
    // A digit stays behind a block until it has been tried in this very column. Blanks are printed
    // as they are.
    if (IsDigit(digit) && !puzzle.WasTried(column, digit)) {
      m.screen.Print(PlaceOf(line, column), {kWhite, background}, "█"_cp);
    } else {
      m.screen.Print(PlaceOf(line, column), {kYellow, background}, std::string{digit});
    }
    const bool ruled = line == kMultiplierLine || line == Count(puzzle.Lines()) - 2;
    m.screen.Print(PlaceOf(line, column).Down(1), {kWhite, background}, ruled ? "─"_cp : " ");
  }
  for (char digit = '0'; digit <= '9'; ++digit) {
    const Ink ink{puzzle.WasTried(column, digit) ? kRed : kPanel.fg, kPanel.bg};
    m.screen.Print(PanelPlaceOf(digit, column), ink, std::string{digit});
  }
  const char* const pointer = highlighted ? "↓"_cp : " ";
  m.screen.Print(PlaceOf(0, column).Down(-1), {kWhite, background}, pointer);
  m.screen.Print(PanelPlaceOf('0', column).Down(-1), {kWhite, kPanel.bg}, pointer);
}

void DrawBoard(Machine& m, const Multiplication& puzzle) {
  m.screen.SetMode(Mode::Text40);
  ShowPage(m,
           {Cell{1, 4}, Ink{kWhite}, Unended{" MULTIPLICATION "}, " - Niveau" + Number(kPuzzleLevel),
            Blanked{{Cols{28, 40}, Rows{2, 19}}, kPanel}, Block{2, 29}, "Ne joue pas", "les chiffres", "rouges."});
  const int first = puzzle.FirstColumn();
  m.screen.Print(PlaceOf(kMultiplierLine, first - 1), {kLightGreen}, "x");
  for (const int line : {kMultiplierLine, Count(puzzle.Lines()) - 2}) {
    // DrawColumn redraws only the cells of its own column, so the cells between columns are drawn
    // here. From column 4 to 10 the rule is 2 * 6 + 1 = 13 cells long.
    m.screen.Print(PlaceOf(line, first).Down(1), {kWhite}, Repeat(U'─'_cp, 2 * (kLastColumn - first) + 1));
  }
  for (int column = first; column <= kLastColumn; ++column) DrawColumn(m, puzzle, column, false);
}

void ShowStatus(Machine& m, const Multiplication& puzzle) {
  ShowPage(m, {Blanked{kMessageArea, {kWhite, kBlue}}, kMessage,
               "Je te fournis tous les" + Number(puzzle.Given() - '0') + "du calcul.",
               " Choisis une colonne avec → et ←, puis"_cp, " essaie un chiffre.", Ink{kYellow, kBlue},
               Number(puzzle.Found()) + "ch.trouv." + Number(puzzle.Proposals()) + "essai" +
                   Plural(puzzle.Proposals())});
}

/// The digit that a key gives, if any. On a French keyboard the key of 4 gives « ' »: the digit row counts by the
/// digits printed on it.
std::optional<char> DigitOf(const Machine& m, Key key) {
  const char digit = m.keyboard.AsDigit(key);
  return IsDigit(digit) ? std::optional(digit) : std::nullopt;
}

/// Ends on a digit or on Escape; the item is the column.
Choice ReadColumnDigit(Machine& m, const Multiplication& puzzle, int column) {
  const auto paint = [&](int item, bool highlighted) { DrawColumn(m, puzzle, item, highlighted); };
  const auto navigate = [&m, first = puzzle.FirstColumn()](Key key, int item) -> Step {
    // The arrows wrap around between the first column that holds a digit and the units.
    if (key == Key::Left) return {item == first ? kLastColumn : item - 1};
    if (key == Key::Right) return {item == kLastColumn ? first : item + 1};
    // Other keys leave the column as it is, and only a digit ends the choice from here.
    return {.item = item, .ends = DigitOf(m, key).has_value()};
  };
  // Enter ends any choice, but plays nothing here.
  Choice choice{Key::Enter, column};
  while (choice.Confirmed()) choice = Choose(m, {.stir = Stir::Yes}, choice.item, paint, navigate);
  return choice;
}

void Refuse(Machine& m) {
  m.speaker.Beep();
  ShowPage(m, {Blanked{kMessageArea, {kWhite, kRed}}, kMessage, "Inutile de proposer ce chiffre.",
               " Appuie sur une touche."});
  m.keyboard.Wait();
}

void Congratulate(Machine& m, const Multiplication& puzzle) {
  ShowPage(m, {Blanked{kMessageArea, {kYellow, kBrown}}, kMessage,
               "Tu as trouvé les"_cp + Number(puzzle.Found()) + "chiffres",
               " en" + Number(puzzle.Proposals()) + "coup" + Plural(puzzle.Proposals()) + "."});
  m.keyboard.Wait();
}

}  // namespace

void PlayDigitPuzzle(Machine& m) {
  Multiplication puzzle = DrawMultiplication(m.random);
  DrawBoard(m, puzzle);
  // `column` outlives the turn, so the next choice starts where the last one ended.
  for (int column = puzzle.FirstColumn(); !puzzle.Solved();) {
    ShowStatus(m, puzzle);
    const Choice choice = ReadColumnDigit(m, puzzle, column);
    if (choice.Escaped()) return;
    column = choice.item;
    // DigitOf has a value here: ReadColumnDigit ends on a digit or on Escape, and Escape has just
    // returned. The given digit counts as tried in every column, so it is refused too, and a
    // refusal adds nothing to the proposals.
    if (const char digit = *DigitOf(m, choice.key); puzzle.WasTried(column, digit)) {
      Refuse(m);
    } else {
      puzzle.Propose(column, digit);
      // Uncovers the digit wherever the column holds it and turns it red on the panel, even if the
      // column does not hold it.
      DrawColumn(m, puzzle, column, false);
    }
  }
  Congratulate(m, puzzle);
}

}  // namespace preau::mentalgames
