#pragma once

#include <vector>

#include "reading/exercises/rules.h"

namespace preau::reading {

/// Sentences written in columns, one word a row, with the words of each row but the first dealt at random.
class SentenceSet {
 public:
  static constexpr int kRows = kMostWords;

  SentenceSet(std::vector<DrawnSentence> sentences, Random& random);

  /// Column after column, `kRows` each.
  [[nodiscard]] const Words& Cells() const { return cells_; }
  [[nodiscard]] const DrawnSentence& SentenceOf(int column) const { return sentences_[column]; }
  [[nodiscard]] Words WordsIn(int column) const { return WordsOf(sentences_[column].text); }

  /// Whether this cell goes on with the sentence that starts in `column`; if so, it is emptied. While two
  /// sentences have read alike so far, the pupil may follow either.
  bool Take(int column, int cell);

 private:
  std::vector<DrawnSentence> sentences_;
  Words cells_;
};

}  // namespace preau::reading
