// A theme file. Words and answers are numbered from 1, as in the menus, whose item 0 is never one of them.
// Long texts are printed as they stand: their blanks lay them out on rows of 80 characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"
#include "toolkit/platform/geometry.h"
#include "toolkit/platform/text.h"

namespace preau::themes {

/// As a word's number: none.
inline constexpr int kNoWord = 0;
/// As the explanation of a word proposed for a gap: the word is absurd there, and is not explained.
inline constexpr int kAbsurdWord = 20;

struct Link {
  int word;
  /// Where the linked word stands in the explanation: rows below the top of the box, and screen column.
  int row;
  int col;
};

struct Word {
  std::string text;
  std::string explanation;
  /// The box has one row more than this inside its frame.
  int height = 0;
  std::vector<Link> links;
  /// The word whose explanation comes back after this one.
  int parent = kNoWord;
};

struct Passage {
  std::string text;
  int rows;
  std::string question;
  std::vector<std::string> answers;
  int right;
  int first_word;

  [[nodiscard]] int MenuRow() const { return rows + 6; }
};

struct ProposedWord {
  std::string text;
  int explanation;
};

struct GappedSentence {
  std::string text;
  int right;
  /// Counted from the sentence's own first row.
  Cell gap;
};

struct MissingWords {
  std::vector<ProposedWord> words;
  std::vector<GappedSentence> sentences;

  /// The sentences are shown under the list of words.
  [[nodiscard]] int SentenceRow() const { return Count(words) + 5; }
};

struct Spelling {
  static constexpr int kSentenceRow = 2;

  std::string sentence;
  std::string word;
  /// Counted from the sentence's own first row.
  Cell second_letter;
  int explanation;
};

struct Cue {
  std::string text;
  int right;
  std::string hint;
};

struct Associations {
  std::vector<std::string> words;
  std::vector<Cue> cues;
};

struct Group {
  std::string text;
  /// Outside 1 to `needed` for a group that is of no use.
  int place;
};

struct CutSentence {
  std::vector<Group> groups;
  int explanation;
  int needed;
};

/// The values are those of the file, and the items of the menu.
enum class Relation { Synonyms = 1, Opposites = 2, SameFamily = 3, Homophones = 4 };

struct MarkedWord {
  std::string text;
  /// In the lines of the explanation.
  Cell at;
};

struct WordPair {
  std::string first;
  std::string second;
  Relation relation;
  std::vector<std::string> lines;
  std::vector<MarkedWord> marks;
};

struct GridWord {
  std::string text;
  std::string hint;
};

/// The words, then what each step plays, in the order of the steps.
struct Theme {
  std::vector<Word> words;
  std::vector<Passage> passages;
  MissingWords missing_words;
  std::vector<Spelling> spellings;
  Associations associations;
  std::vector<CutSentence> cut_sentences;
  std::vector<WordPair> pairs;
  std::vector<std::string> line_words;
  std::vector<GridWord> grid;

  [[nodiscard]] const Word& WordAt(int number) const { return words.at(number - 1); }
  /// Empty for a number that is no word's.
  [[nodiscard]] std::string_view Explanation(int number) const;
};

/// Reads and checks all eight steps, so that a faulty file is refused before the pupil starts on it.
Theme LoadTheme(Folder& files, int number);

}  // namespace preau::themes
