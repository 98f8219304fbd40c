/*
 * Reads one story from a module file and checks, while reading, that it fits the screen. LoadStory
 * picks the file by the text's number and the place in it by the key, then ReadStory takes the
 * items one after the other, so the order of the reads is the file format and must not change.
 * Each element's entry holds either alternatives or the announcement of the endings. Values that
 * do not fit are refused through Require or through the bounds given to Integer.
 */
#include "reconstitution/story.h"

#include <algorithm>

#include "toolkit/platform/text.h"

namespace preau::reconstitution {
namespace {

constexpr int kTextsPerModule = 5;
constexpr int kMostElements = 65;
constexpr int kMostAlternatives = 5;
constexpr int kMostEndings = 9;
/// A count of alternatives above this one announces endings instead.
constexpr int kForkBase = 90;
constexpr int kShownFirstMode = 1;
constexpr int kCloseRowsMode = 10;

constexpr int kFrameRowsBeyondHeight = 10;
/// What the question menu has room for.
constexpr int kLongestAlternative = 72;

/// How the rows of the file become rows of the screen.
struct Spacing {
  int factor;
  /// From an element's row to that of its continuation, before the factor.
  int continuation;
};

// An author may lay a text out with blanks, and that is kept. One whose words would be cut by the edge of the
// screen, or run under a frame `border` columns wide, is wrapped instead.
std::vector<std::string> RowsOf(std::string_view text, int border) {
  std::vector<std::string> rows;
  bool spoilt = false;
  for (int start = 0; start < Length(text); start += kScreenColumns) {
    const std::string row = TrimmedRight(text.substr(start, kScreenColumns));
    // A word is cut when both the last character of one row and the first of the next are not
    // blank.
    const bool cuts_a_word = start > 0 && text[start - 1] != ' ' && text[start] != ' ';
    // The border columns must stay blank on the left and be free on the right; one bad row is
    // enough to have the whole text wrapped.
    spoilt |= cuts_a_word || !Trimmed(Left(row, border)).empty() || Length(row) > kScreenColumns - border;
    rows.push_back(row);
  }
  if (!spoilt) return rows;

  const int margin = border + 1;
  rows = Wrap(text, kScreenColumns - 2 * margin);
  for (std::string& row : rows) row.insert(0, Blanks(margin));
  return rows;
}

void ReadIndications(ItemReader& items, Story& story) {
  const int height = items.Integer(0, kScreenRows - 1 - kFrameRowsBeyondHeight);
  story.indications = RowsOf(items.String(), 1);
  // The frame grows with the text: a height of 2 gives row 12, but six rows of indications from
  // row 8 push the bottom to row 14.
  story.indications_frame_bottom =
      std::max(height + kFrameRowsBeyondHeight, kIndicationsRow + Count(story.indications));
  items.Require(story.indications_frame_bottom < kScreenRows, "indications trop longues");
}

std::vector<Piece> ReadPieces(ItemReader& items, const std::string& text, Spacing spacing) {
  const int split = items.Integer(0);
  const int col = items.Integer(1, kScreenColumns);
  const int row = items.Integer(1, kScreenRows);
  std::vector<Piece> pieces = {{{row * spacing.factor, col}, split == 0 ? text : Left(text, split)}};
  if (split > 0 && split < Length(text)) {
    // With row 3, factor 2 and continuation 2, the first piece stands on row 6 and this one on row
    // 10, always from column 1. A split of 0, or one at or past the end of the text, leaves a
    // single piece.
    pieces.push_back({{(row + spacing.continuation) * spacing.factor, 1}, text.substr(split)});
  }
  for (const auto& [at, piece] : pieces) {
    // A piece may run on to further rows. On 80 columns, 12 characters from column 70 give 80 /
    // 80, one row more, while 11 give 79 / 80 and stay on the row.
    const int last_row = at.row + std::max(at.col + Length(piece) - 2, 0) / kScreenColumns;
    items.Require(last_row <= kScreenRows, "élément hors de l'écran"_cp);
  }
  return pieces;
}

Element ReadElement(ItemReader& items, int count, Spacing spacing) {
  items.Require(count <= kMostAlternatives, "trop de propositions");
  Element element;
  element.alternatives = items.Strings(count);
  // The file numbers the alternatives from 1.
  element.right = items.Integer(1, count) - 1;
  element.pieces = ReadPieces(items, element.alternatives[element.right], spacing);
  // An element with one alternative has no explanations in the file; reading on would take items
  // of the next entry.
  if (!element.IsQuestion()) return element;

  items.Require(LongestLength(element.alternatives) <= kLongestAlternative, "proposition trop longue");
  const auto [top, bottom] = element.ExplanationRows();
  for (int i = 0; i < count; ++i) {
    element.explanations.push_back(RowsOf(items.String(), 0));
    // Five alternatives leave two rows for an explanation, 23 and 24; fewer leave three, from row
    // 22.
    items.Require(top + Count(element.explanations.back()) - 1 <= bottom, "explication trop longue");
  }
  return element;
}

void ReadEndings(ItemReader& items, int count, int fork, Story& story) {
  const int total = Count(story.elements);
  // A story has one fork at most, and count is at least 1 here, so a second announcement finds the
  // list filled.
  items.Require(story.endings.empty(), "les fins sont déjà annoncées"_cp);
  // A 0 keeps the count that ReadStory took from the file.
  if (const int common = items.Integer(0, total); common > 0) story.common_count = common;
  for (int i = 0; i < count; ++i) {
    const std::string title = items.String();
    // The fork is numbered from 0 and the file from 1, so fork + 2 is the element right after the
    // fork: with the fork at index 9, the file must say 11 or more, which is stored as 10 or more.
    const int first = items.Integer(fork + 2, total) - 1;
    story.endings.push_back({title, {first, first + items.Integer(0, total - first)}});
  }
}

Story ReadStory(ItemReader& items) {
  Story story;
  items.String();
  ReadIndications(items, story);
  const int mode = items.Integer();
  story.shown_first = mode == kShownFirstMode;
  const Spacing spacing{.factor = items.Integer(1, kScreenRows), .continuation = mode == kCloseRowsMode ? 1 : 2};
  story.common_count = items.Integer(1, kMostElements);
  // All elements exist before the first is read, those of the endings included. A fork's entry is
  // left as made here, without alternatives, which is how IsFork knows it.
  story.elements.resize(story.common_count);
  for (int index = 0; index < Count(story.elements); ++index) {
    // A value of 93 announces three endings; 6 to 90 go to ReadElement, which refuses them.
    if (const int count = items.Integer(1, kForkBase + kMostEndings); count > kForkBase) {
      ReadEndings(items, count - kForkBase, index, story);
    } else {
      story.elements[index] = ReadElement(items, count, spacing);
    }
  }
  return story;
}

}  // namespace

Rows Element::ExplanationRows() const { return {Count(alternatives) < kMostAlternatives ? 22 : 23, 24}; }

// Texts 0 to 4 are in module1.plv, text 5 is the first of module2.plv.
std::string ModuleFile(int text) { return "module" + std::to_string(text / kTextsPerModule + 1) + ".plv"; }

Story LoadStory(Folder& files, int text, std::string_view key) {
  // Items are read and dropped until one equals the key, which leaves the reader right behind it,
  // where ReadStory begins. Running out of items is a failure that names the key.
  return files.Read(ModuleFile(text), [&](ItemReader& items) {
    while (items.String() != key) items.Require(!items.AtEnd(), "texte introuvable : " + std::string(key));
    return ReadStory(items);
  });
}

}  // namespace preau::reconstitution
