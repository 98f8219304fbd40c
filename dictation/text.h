// A text to work on: its lines, its gaps and the words that get erased, each with its place on the screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dictation/ending_sets.h"
#include "dictation/levels.h"
#include "toolkit/platform/folder.h"

namespace preau::dictation {

/// A gap.
struct WordRecord {
  int set;
  int right;  ///< From 0; the file counts from 1.
  Cell at;
  int width;
  /// For the first and the second wrong choice; empty for none.
  std::array<std::string, 2> hints;
  EndingSet entries{};
  bool capital = false;

  /// What fills the gap.
  [[nodiscard]] std::string Shown() const;
  [[nodiscard]] bool IsHomophone() const { return set > kLastGrammarSet; }
  /// The entries are offered in two columns rather than one.
  [[nodiscard]] bool HasManyEntries() const { return entries.size() > 3; }
  /// As many of the entries as the panel of homophones has room for.
  [[nodiscard]] std::string Alternatives() const;
};

struct ErasedWord {
  /// Begins with a small letter, even where the text has a capital.
  std::string word;
  Cell at;
  bool capital;

  [[nodiscard]] std::string Shown() const;
};

struct Text {
  /// From one line's row to the next.
  int spacing = 1;
  std::vector<std::string> lines;
  std::vector<WordRecord> gaps;
  std::vector<ErasedWord> erased;

  [[nodiscard]] int RowOf(int line) const { return line * spacing + 1; }
  /// What is shown below the text is placed from this row.
  [[nodiscard]] int BaseRow() const { return spacing * static_cast<int>(lines.size()); }
  /// The rows of the frame in which a gap's entries are offered.
  [[nodiscard]] Rows ChooserRows(const WordRecord& gap) const;
  [[nodiscard]] bool HasReadingPhase() const { return !erased.empty(); }
  [[nodiscard]] int WordsToFind() const { return static_cast<int>(gaps.size() + erased.size()); }
};

/// A text that would not stay on the screen is a run-time failure.
Text LoadText(Folder& files, TextId id);

}  // namespace preau::dictation
