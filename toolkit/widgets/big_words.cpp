/*
 * Prints words in block letters, row by row, from a top-left cell downwards. One way shows a
 * ready-made word, holds the program on the machine's clock, then blanks the place; the other
 * builds a text from a table of capitals and leaves it on the screen.
 */
#include "toolkit/widgets/big_words.h"

#include <algorithm>

#include "toolkit/widgets/boxes.h"

namespace preau {
namespace {

constexpr int kLettersAcross = 9;
// Three bands of five rows, each with up to nine letters side by side, 8 columns apart.
constexpr std::array<std::string_view, 3UL * kBlockLetterHeight> kAlphabet = {
    " #####  ######   ###### ######  ####### #######  ###### ##   ## ######  ",
    "##   ## ##   ## ##      ##   ## ##      ##      ##      ##   ##   ##    ",
    "####### ######  ##      ##   ## #####   #####   ##  ### #######   ##    ",
    "##   ## ##   ## ##      ##   ## ##      ##      ##   ## ##   ##   ##    ",
    "##   ## ######   ###### ######  ####### ##       #####  ##   ## ######  ",

    "     ## ##   ## ##      ##   ## ##   ##  #####  ######   #####  ######  ",
    "     ## ##  ##  ##      ### ### ###  ## ##   ## ##   ## ##   ## ##   ## ",
    "     ## #####   ##      ## # ## ## # ## ##   ## ######  ##   ## ######  ",
    "##   ## ##  ##  ##      ##   ## ##  ### ##   ## ##      ##  ##  ##  ##  ",
    " #####  ##   ## ####### ##   ## ##   ##  #####  ##       ### ## ##   ## ",

    " ###### ######  ##   ## ##   ## ##   ## ##   ## ##  ##  ####### ",
    "##        ##    ##   ## ##   ## ##   ##  ## ##  ##  ##      ##  ",
    " #####    ##    ##   ## ##   ## ## # ##   ###    ####     ###   ",
    "     ##   ##    ##   ##  ## ##  ### ###  ## ##    ##     ##     ",
    "######    ##     #####    ###   ##   ## ##   ##   ##    ####### ",
};

}  // namespace

void FlashWord(Machine& m, const BigWord& word, Cell at, Ink ink, Colour after) {
  // Columns count from 1, hence the + 1: a word 14 wide on 80 columns starts at 67 at the latest.
  at.col = std::min(at.col, m.screen.Width() - word.erased_width + 1);
  for (int row = 0; row < Count(word.lines); ++row) m.screen.Print(at.Down(row), ink, word.lines[row]);
  m.clock.Wait(word.shown);
  EFFACE(m, {Cols{at.col, at.col + word.erased_width - 1}, Rows{at.row, at.row + Count(word.lines)}},
         {ink.bg, after});
}

void DrawBlockLetters(Machine& m, Cell at, Ink ink, std::string_view text) {
  for (const char letter : text) {
    const int rank = letter - 'A';
    // The test for a capital keeps any other character from indexing the table; the column still
    // advances below, which leaves the gap.
    for (int row = 0; row < kBlockLetterHeight && IsCapital(letter); ++row) {
      const int left = rank % kLettersAcross * kBlockLetterPitch;
      // K has rank 10: band 10 / 9 = 1, so rows 5 to 9, and left = 10 % 9 * 8 = 8. The eighth
      // column, the space between letters, is not printed.
      std::string line(
          kAlphabet[rank / kLettersAcross * kBlockLetterHeight + row].substr(left, kBlockLetterPitch - 1));
      std::ranges::replace(line, '#', U'█'_cp);
      m.screen.Print(at.Down(row), ink, line);
    }
    at.col += kBlockLetterPitch;
  }
}

}  // namespace preau
