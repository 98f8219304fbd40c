/*
 * Turns the items of a text file into a Text and refuses, while loading, what would not fit on the
 * screen. LoadText finds the title and hands the reader to ReadText, which takes the parts in file
 * order: lines, gaps, entry sets, capitals, erased words. Later parts lean on earlier ones: places
 * are bounded by the lines, and a gap has no entries until ReadEntries gives it its set. The check
 * of the rows needs all of this and comes last.
 */
#include "dictation/text.h"

#include <algorithm>

#include "toolkit/platform/geometry.h"
#include "toolkit/platform/text.h"

namespace preau::dictation {
namespace {

constexpr int kMostLines = 20;
constexpr int kMostGaps = 40;
constexpr int kMostEntries = 11;
constexpr int kMostCapitals = 20;
constexpr int kMostErasedWords = 20;
constexpr int kLongestAlternatives = 29;
/// The instructions of the reading phase, and the key prompt below them.
constexpr int kInstructionRows = 8;

void ReadLines(ItemReader& items, Text& text) {
  // The hundreds of the line count carry nothing.
  const int count = items.Integer(1) % 100;
  items.Require(count >= 1 && count <= kMostLines, "il faut de 1 à 20 lignes"_cp);
  text.spacing = items.Integer(1, kScreenRows);
  text.lines = items.Strings(count, kScreenColumns);
}

Cell ReadPlace(ItemReader& items, const Text& text) {
  // The file gives the column before the row, so it is read first, ahead of the braces that put
  // the row in front. With 3 lines spaced by 2, the row may go up to 5.
  const int col = items.Integer(1, kScreenColumns);
  return {items.Integer(1, text.RowOf(Count(text.lines) - 1)), col};
}

bool EndsOnItsRow(Cell at, int length) { return at.col + length - 1 <= kScreenColumns; }

WordRecord ReadGap(ItemReader& items, const Text& text) {
  return {.set = items.Integer(1, kLastSet),
          .right = items.Integer(1, kMostEntries) - 1,
          .at = ReadPlace(items, text),
          .width = items.Integer(1, kScreenColumns),
          .hints = {items.String(kScreenColumns), items.String(kScreenColumns)}};
}

// The text's own sets come after the gaps that use them.
void ReadEntries(ItemReader& items, std::vector<WordRecord>& gaps) {
  // A set that the file leaves out stays empty, and a gap that uses it is refused below, since no
  // answer fits in an empty list. The first number after the built-in sets is local[0].
  std::vector<EndingSet> local(kLastSet - kLastBuiltInSet);
  const int count = items.Integer(0, Count(local));
  for (int i = 0; i < count; ++i) local[i] = items.Strings(items.Integer(0, kMostEntries), kLongestAlternatives);
  for (int number = 1; WordRecord & gap : gaps) {
    const std::string subject = "le trou" + Number(number++);
    gap.entries = gap.set > kLastBuiltInSet ? local[gap.set - kLastBuiltInSet - 1] : BuiltInSet(gap.set);
    // This check must precede the next one, where Shown takes entries[right].
    items.Require(gap.right < Count(gap.entries), subject + "n'a pas sa réponse dans sa liste"_cp);
    items.Require(EndsOnItsRow(gap.at, std::max(gap.width, Length(gap.Shown()))), subject + "sort de l'écran"_cp);
  }
}

ErasedWord ReadErasedWord(ItemReader& items, const Text& text) {
  ErasedWord erased{.word = items.String(), .at = ReadPlace(items, text), .capital = items.Integer(0, 1) == 1};
  // No answer could ever equal such a word.
  items.Require(!erased.word.empty() && !IsCapital(erased.word.front()),
                "un mot effacé doit commencer par une minuscule"_cp);
  items.Require(EndsOnItsRow(erased.at, Length(erased.word)), "ce mot sort de l'écran"_cp);
  return erased;
}

// The reading panel and the choosers are measured from the same base, so the lowest one counts,
// not their sum. Six lines spaced by 2 give row 13; a reading phase with up to 8 homophones
// reaches 21, and so does a chooser of 11 entries.
int LowestRowUsed(const Text& text) {
  int row = text.BaseRow() + 1;
  if (text.HasReadingPhase()) {
    row += std::max(kInstructionRows, static_cast<int>(std::ranges::count_if(text.gaps, &WordRecord::IsHomophone)));
  }
  for (const WordRecord& gap : text.gaps) row = std::max(row, text.ChooserRows(gap).bottom);
  return row;
}

Text ReadText(ItemReader& items) {
  Text text;
  ReadLines(items, text);
  text.gaps = items.List(0, kMostGaps, [&](ItemReader&) { return ReadGap(items, text); });
  ReadEntries(items, text.gaps);
  for (int left = items.Integer(0, kMostCapitals); left > 0; --left) {
    text.gaps[items.Integer(1, Count(text.gaps)) - 1].capital = true;
  }
  text.erased = items.List(0, kMostErasedWords, [&](ItemReader&) { return ReadErasedWord(items, text); });
  items.Require(LowestRowUsed(text) <= kScreenRows, "le texte ne laisse pas de place aux questions");
  return text;
}

}  // namespace

std::string WordRecord::Shown() const {
  const std::string& entry = entries[right];
  if (entry == kNoEnding) return "";
  return capital ? Capitalised(entry) : entry;
}

std::string WordRecord::Alternatives() const {
  std::string joined;
  for (const std::string& entry : entries) {
    const std::string spaced = entry + "  ";
    // Stops at the first entry that does not fit, even if a shorter one follows. Entries of 10
    // letters take 12 with their blanks: two make 24, and a third would make 36.
    if (Length(joined) + Length(spaced) > kLongestAlternatives) break;
    joined += spaced;
  }
  return joined;
}

std::string ErasedWord::Shown() const { return capital ? Capitalised(word) : word; }

Rows Text::ChooserRows(const WordRecord& gap) const {
  const int top = BaseRow() + 2;
  const int count = Count(gap.entries);
  // Both borders are included. From row 14, three entries in one column end the frame at 18; four
  // in two columns end it at 17.
  return {top, top + (gap.HasManyEntries() ? (count + 1) / 2 : count) + 1};
}

Text LoadText(Folder& files, TextId id) {
  const std::string title = TitleOf(id);
  return files.Read(MakeTextFileName(id), [&](ItemReader& items) {
    // Other texts before this one are skipped string by string. The end is tested before each
    // read, so a missing title gives this message.
    do {
      items.Require(!items.AtEnd(), "le texte " + title + " est absent");
    } while (items.String() != title);
    return ReadText(items);
  });
}

}  // namespace preau::dictation
