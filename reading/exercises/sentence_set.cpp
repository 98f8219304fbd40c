/*
 * Lays sentences out as a grid of cells, shuffled within each row, and checks the pupil's picks by
 * comparing the words read so far.
 */
#include "reading/exercises/sentence_set.h"

#include <algorithm>

#include "toolkit/platform/text.h"

namespace preau::reading {

SentenceSet::SentenceSet(std::vector<DrawnSentence> sentences, Random& random)
    : sentences_(std::move(sentences)), cells_(sentences_.size() * kRows, Blanks(6)) {
  const int columns = Count(sentences_);
  for (int column = 0; column < columns; ++column) std::ranges::copy(WordsIn(column), &cells_[column * kRows]);
  // Row 0 is left alone, so each column still starts with its own sentence's first word.
  for (int row = 1; row < kRows; ++row) {
    for (int column = columns - 1; column > 0; --column) {
      std::swap(cells_[column * kRows + row], cells_[random.Below(column + 1) * kRows + row]);
    }
  }
}

bool SentenceSet::Take(int column, int cell) {
  Words so_far = WordsIn(column);
  so_far.resize(cell % kRows);
  so_far.push_back(cells_[cell]);
  // A match swaps the two sentences, so that this column now follows the one the pupil chose.
  for (int other = column; other < Count(sentences_); ++other) {
    const Words words = WordsIn(other);
    if (std::ranges::mismatch(so_far, words).in1 != so_far.end()) continue;
    std::swap(sentences_[column], sentences_[other]);
    cells_[cell] = Blanks(Length(cells_[cell]));
    return true;
  }
  return false;
}

}  // namespace preau::reading
