// Step 8: remembering the letters erased from a grid of words.
#include "themes/steps/steps.h"

namespace preau::themes {
namespace {

constexpr Cell kBigWord{15, 60};

// clang-format off
constexpr auto kQuestion = std::to_array<PageItem>({
    Block{5, 59}, kGreenInk, "Tape la lettre de", "la case clignotante.", "(0 si tu ne sais pas)",
    Framed{{Cols{58, 80}, Rows{4, 8}}, kCyanInk, Frame::Double},
});
// clang-format on

/// Words and letters count from 1.
constexpr Cell PlaceOf(int word, int letter) { return {2 * word, 2 * letter}; }

// Letters lie two rows and two columns apart while a cell is three wide and three high, so
// neighbours share their borders: the cells of the first two letters cover columns 1 to 3 and 3 to
// 5.
void DrawGridCell(Machine& m, Cell corner) {
  ShowPage(m, {Block{corner.row, corner.col}, kPlainInk, "┼─┼"_cp, "│ │"_cp, "┼─┼"_cp});
}

// Puts one char in each cell, so every letter of the text must be a single byte.
void WriteInCells(Machine& m, int word, Ink ink, std::string_view text) {
  for (int letter = 1; const char c : text) m.screen.Print(PlaceOf(word, letter++), ink, std::string{c});
}

void ShowGrid(Machine& m, const std::vector<GridWord>& grid) {
  ShowPage(m, {kBlankStep});
  for (int word = 1; word <= Count(grid); ++word) {
    const std::string& text = grid[word - 1].text;
    for (int letter = 1; letter <= Length(text); ++letter)
      DrawGridCell(m, PlaceOf(word, letter).Down(-1).Right(-1));
    WriteInCells(m, word, kPlainInk, text);
  }
  ShowPage(m,
           {Block{3, 40}, kGreenInk, "Dans cette grille, j'ai écrit"_cp + Number(Count(grid)) + "mots.",
            "Regarde-les bien, car je vais effacer", "leurs lettres sauf la première et"_cp, "la dernière."_cp, "",
            "Tu devras retrouver quelques-unes", "de ces lettres que je tirerai ", "au hasard. Bonne chance !"});
}

void EraseInnerLetters(Machine& m, const std::vector<GridWord>& grid) {
  for (int word = 1; word <= Count(grid); ++word) {
    const std::string& text = grid[word - 1].text;
    // Writes the word over itself with blanks inside: "maison" becomes an m, four blanks and an n.
    // The text needs at least two letters.
    WriteInCells(m, word, kPlainInk, text.front() + Blanks(Length(text) - 2) + text.back());
  }
  EFFACE(m, {Cols{39, 79}, Rows{2, 10}}, kPlainInk);
}

void AskLetter(Machine& m, Run& run, int word) {
  const auto& [text, hint] = run.theme.grid[word - 1];
  // In a word of more than three letters this is always an erased one: from the third to the fifth
  // of "maison". The second is never asked.
  const int letter = DrawPosition(m.random, Length(text));
  m.screen.Print(PlaceOf(word, letter), Blinking(kYellow, kBlue), "█"_cp);
  m.screen.Print(PlaceOf(word, Length(text) + 2), kYellowInk, "<--" + hint);
  ShowPage(m, kQuestion);

  // A single key is the whole answer: it cannot be corrected, and the word is not asked again.
  const Key key = m.keyboard.Wait();
  // « 0 » is read by the key's place: a French keyboard gives « à » on it without Shift.
  const bool gives_up = m.keyboard.AsDigit(key) == '0';
  // The whole word comes back before the verdict. The letter asked is printed over it at the end,
  // in green or red, and would lose that colour if the word were written later.
  WriteInCells(m, word, {kGrey, kBlue}, text);
  const bool right = key == KeyOf(text[letter - 1]);
  if (right) {
    ShowBigYes(m, kBigWord);
  } else {
    // Giving up spares the pupil the big no, but it counts as an error like a wrong letter.
    if (!gives_up) ShowBigNo(m, kBigWord, kRedInk);
    CountError(m, run);
  }
  m.screen.Print(PlaceOf(word, letter), right ? kGreenInk : kRedInk, text.substr(letter - 1, 1));
}

}  // namespace

// Asks for one letter of each word in turn and moves on whatever the answer, so the result is Done
// in every case.
Outcome PlayHiddenLettersGrid(Machine& m, Run& run) {
  ShowGrid(m, run.theme.grid);
  AwaitPrompt(m, PressAnyKey(kBlack));
  EraseInnerLetters(m, run.theme.grid);
  for (int word = 1; word <= Count(run.theme.grid); ++word) AskLetter(m, run, word);
  AwaitPrompt(m, PressAnyKey(kBlack));
  return Outcome::Done;
}

}  // namespace preau::themes
