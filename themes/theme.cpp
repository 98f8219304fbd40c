/*
 * Reads a theme from its text file and refuses it as soon as a value would fail a step later on.
 * The reader moves forward item by item, so the fields must be taken in the order of the file. The
 * words come first, because their count bounds the word numbers in what follows. Words and
 * passages are read in place; the other sections are then looked up by their markers, each with
 * its own reader. Word and answer numbers are checked against the lists they point into,
 * `kAbsurdWord` aside, so the steps can use them as they are.
 */
#include "themes/theme.h"

#include <algorithm>

#include "themes/catalogue.h"

namespace preau::themes {
namespace {

constexpr int kMostRecords = 200;
constexpr int kMostLinks = 5;
constexpr int kMostAnswers = 5;
constexpr int kMostGroups = 15;
constexpr int kMostPairLines = 3;
constexpr int kMostMarks = 4;
constexpr int kFewestLineWords = 8;
constexpr int kMostLineWords = 15;
constexpr int kMostGridWords = 11;
constexpr int kShortestGridWord = 3;

// Beyond these, something would have no place on the screen.
constexpr int kMostWords = 20;
// With 17 words the sentence starts on row 17 + 5 = 22.
constexpr int kMostProposedWords = 17;
constexpr int kMostAssociatedWords = 19;
constexpr int kLongestWord = 36;
constexpr int kLongestItem = 76;
constexpr int kLongestLine = 78;
constexpr int kLongestGridWord = 18;

// `word_count` is the announced length of the whole list, so a link or a parent may name a word
// that has not been read yet.
Word ReadWord(ItemReader& items, int word_count) {
  Word word;
  word.text = items.String(kLongestWord);
  word.explanation = items.String();
  word.height = items.Integer(0, kScreenRows);
  // The braces matter: they make the three integers be read from left to right, which the
  // arguments of a function call would not. In "Le nid est fait de paille." with two blanks in
  // front, the file gives 24 for paille, which stands in column 22.
  word.links = items.List(0, kMostLinks, [&](ItemReader&) {
    // The file counts a link's column from two columns further left.
    return Link{.word = items.Integer(1, word_count),
                .row = items.Integer(0, word.height + 2),
                .col = items.Integer(3, kScreenColumns + 2) - 2};
  });
  word.parent = items.Integer(kNoWord, word_count);
  return word;
}

// Going back is the pupil's only way out of the explanations.
bool EveryWalkEnds(const std::vector<Word>& words) {
  return std::ranges::all_of(words, [&](const Word& word) {
    int parent = word.parent;
    for (int i = 0; i < Count(words) && parent != kNoWord; ++i) parent = words[parent - 1].parent;
    return parent == kNoWord;
  });
}

std::vector<Word> ReadWords(ItemReader& items) {
  // The list gets its full size before the first word is read, since `ReadWord` needs the final
  // count.
  std::vector<Word> words(items.Integer(0, kMostWords));
  for (Word& word : words) word = ReadWord(items, Count(words));
  items.Require(EveryWalkEnds(words), "les retours des explications tournent en rond");
  return words;
}

Passage ReadPassage(ItemReader& items, int word_count) {
  Passage passage;
  passage.text = items.String();
  passage.rows = items.Integer(0, kScreenRows);
  passage.question = items.String();
  passage.answers = items.Strings(items.Integer(1, kMostAnswers), kLongestItem);
  // Three rows of text and two answers give 9 + 2 = 11, which fits.
  items.Require(passage.MenuRow() + Count(passage.answers) <= kScreenRows, "texte trop haut");
  passage.right = items.Integer(1, Count(passage.answers));
  passage.first_word = items.Integer(kNoWord, word_count);
  return passage;
}

// The file gives the column first, and `first_row` for the sentence's first row, which is shown on `top`.
Cell ReadPlace(ItemReader& items, int first_row, int top) {
  const int col = items.Integer(1, kScreenColumns);
  // These bounds are the screen's rows 1 to `kScreenRows`, seen from the file: the place is shown
  // on row `top` + row - `first_row`. With three proposed words `top` is 8, so a file row of 2
  // means row 8 of the screen, and is returned as row 1 of the sentence.
  const int row = items.Integer(first_row + 1 - top, first_row + kScreenRows - top);
  return {row - first_row + 1, col};
}

MissingWords ReadMissingWords(ItemReader items, int word_count) {
  MissingWords step;
  // The words must be read before the sentences: their number bounds each right answer and sets
  // the row where the sentences start.
  step.words = items.List(0, kMostProposedWords, [&](ItemReader&) {
    ProposedWord word{items.String(kLongestWord), items.Integer(kNoWord)};
    // With two words in the theme, 0, 1, 2 and 20 are accepted, and 3 is refused.
    items.Require(word.explanation <= word_count || word.explanation == kAbsurdWord, "explication inconnue");
    return word;
  });
  step.sentences = items.List(0, kMostRecords, [&](ItemReader&) {
    return GappedSentence{.text = items.String(),
                          .right = items.Integer(1, Count(step.words)),
                          .gap = ReadPlace(items, 2, step.SentenceRow())};
  });
  return step;
}

std::vector<Spelling> ReadSpellings(ItemReader items, int word_count) {
  return items.List(0, kMostRecords, [&](ItemReader&) {
    Spelling spelling{.sentence = items.String(),
                      .word = items.String(kLongestWord),
                      .second_letter = ReadPlace(items, 1, Spelling::kSentenceRow),
                      .explanation = items.Integer(kNoWord, word_count)};
    // The column is that of the second letter, so the last one stands length - 2 further: PAILLE
    // from column 9 ends in column 13.
    items.Require(spelling.second_letter.col + Length(spelling.word) - 2 <= kScreenColumns,
                  "le mot sort de l'écran"_cp);
    return spelling;
  });
}

Associations ReadAssociations(ItemReader items) {
  Associations step;
  step.words = items.Strings(items.Integer(0, kMostAssociatedWords), kLongestWord);
  step.cues = items.List(0, kMostRecords, [&](ItemReader&) {
    return Cue{.text = items.String(), .right = items.Integer(1, Count(step.words)), .hint = items.String()};
  });
  return step;
}

std::vector<CutSentence> ReadCutSentences(ItemReader items, int word_count) {
  return items.List(0, kMostRecords, [&](ItemReader&) {
    CutSentence sentence;
    sentence.groups = items.List(1, kMostGroups, [&](ItemReader&) {
      return Group{items.String(kLongestItem), items.Integer()};
    });
    sentence.explanation = items.Integer(kNoWord, word_count);
    sentence.needed = items.Integer(0, Count(sentence.groups));
    for (int place = 1; place <= sentence.needed; ++place) {
      // Each place up to `needed` must have a group, or the pupil could never finish the sentence.
      // Several groups may share a place, and a group with a place beyond `needed` is a decoy.
      items.Require(std::ranges::count(sentence.groups, place, &Group::place) > 0,
                    "aucun groupe pour la place" + SignedNumber(place));
    }
    return sentence;
  });
}

std::vector<WordPair> ReadPairs(ItemReader items) {
  return items.List(0, kMostRecords, [&](ItemReader&) {
    WordPair pair;
    pair.first = items.String(kLongestWord);
    pair.second = items.String(kLongestWord);
    // The bounds are those of the enumeration, so the cast gives one of its named values.
    pair.relation = static_cast<Relation>(items.Integer(1, static_cast<int>(Relation::Homophones)));
    // Whole lines are taken here, because their quotes and commas belong to the text.
    pair.lines = items.List(0, kMostPairLines, [&](ItemReader&) { return items.Line(); });
    pair.marks = items.List(0, kMostMarks, [&](ItemReader&) {
      return MarkedWord{items.String(kLongestWord),
                        {items.Integer(1, kMostPairLines), items.Integer(1, kLongestLine)}};
    });
    return pair;
  });
}

std::vector<std::string> ReadLineWords(ItemReader items) {
  std::vector<std::string> words = items.Strings(items.Integer(kFewestLineWords, kMostLineWords), kLongestWord);
  // The words are joined with nothing between them, so only their own letters count towards the
  // limit.
  items.Require(Length(Joined(words, "")) <= kLongestLine, "les mots ne tiennent pas sur une ligne");
  return words;
}

std::vector<GridWord> ReadGrid(ItemReader items) {
  std::vector<GridWord> grid(items.Integer(1, kMostGridWords));
  for (GridWord& word : grid) {
    word.text = items.String(kLongestGridWord);
    items.Require(Length(word.text) >= kShortestGridWord, "mot trop court");
    // The first word is compared with itself and passes; it sets the length for the others.
    items.Require(word.text.size() == grid.front().text.size(), "les mots n'ont pas la même longueur"_cp);
    word.hint = items.String();
  }
  return grid;
}

/// A reader that stands just after the marker: sections may come in any order.
ItemReader OpenAtMarker(ItemReader items, const std::string& marker) {
  do {
    items.Require(!items.AtEnd(), "il manque la partie " + marker);
  } while (items.String() != marker);
  return items;
}

Theme ReadTheme(ItemReader& items) {
  items.String();
  items.SkipIntegers(1);
  Theme theme;
  theme.words = ReadWords(items);
  const int word_count = Count(theme.words);
  theme.passages = items.List(0, kMostRecords, [&](ItemReader&) { return ReadPassage(items, word_count); });
  theme.missing_words = ReadMissingWords(OpenAtMarker(items, "jeu2"), word_count);
  theme.spellings = ReadSpellings(OpenAtMarker(items, "jeu3"), word_count);
  theme.associations = ReadAssociations(OpenAtMarker(items, "jeu4"));
  theme.cut_sentences = ReadCutSentences(OpenAtMarker(items, "jeu5"), word_count);
  theme.pairs = ReadPairs(OpenAtMarker(items, "jeu6"));
  theme.line_words = ReadLineWords(OpenAtMarker(items, "jeu7"));
  theme.grid = ReadGrid(OpenAtMarker(items, "jeu8"));
  return theme;
}

}  // namespace

std::string_view Theme::Explanation(int number) const {
  // A word proposed for a gap may carry `kAbsurdWord`, which is past the end of a short list: it
  // gets an empty text here, where `WordAt` would throw.
  if (number == kNoWord || number > Count(words)) return {};
  return WordAt(number).explanation;
}

Theme LoadTheme(Folder& files, int number) { return files.Read(EntryOf(number).file, ReadTheme); }

}  // namespace preau::themes
