/*
 * Reads a story file into a Story, checking each value against the limits below as it comes. The
 * order of the reads is the file's format: caption and picture, lines with their holes, one entry
 * for each hidden word, then the word value and the index. The holes found with the lines create
 * the words, which the later entries fill in.
 */
#include "storyindex/story.h"

#include <algorithm>

#include "storyindex/wrapping.h"
#include "toolkit/platform/display.h"
#include "toolkit/platform/geometry.h"
#include "toolkit/platform/text.h"

namespace preau::storyindex {
namespace {

constexpr int kLongestCaption = 2 * kScreenColumns;
constexpr int kMostLines = 7;
constexpr int kMostHolesPerLine = 8;
constexpr int kMostWords = 32;
constexpr int kMostClues = 8;
constexpr int kHighestPrice = 99;
constexpr int kMostIndexWords = 80;
constexpr int kLongestIndexWord = 20;

void ReadLineOfText(ItemReader& items, Story& story) {
  const int line = Count(story.lines);
  story.lines.push_back(items.String(kScreenColumns));
  for (int holes = items.Integer(1, kMostHolesPerLine); holes > 0; --holes) {
    const int col = items.Integer(1, kScreenColumns);
    // The length is limited to what is left of the row: on 80 columns, a hole at column 75 can
    // take 6 at most.
    story.words.push_back({.hole = {line, col, items.Integer(1, kScreenColumns + 1 - col)}});
  }
  // The limit holds for the whole story, so lines that each pass on their own can still be too
  // many together.
  items.Require(Count(story.words) <= kMostWords, "trop de mots cachés"_cp);
}

Clue ReadClue(ItemReader& items) {
  const std::string code = items.String();
  const auto* const kind = std::ranges::find(kClueKinds, code, &ClueKind::code);
  items.Require(kind != kClueKinds.end(), "sorte d'indice inconnue");
  const std::string text = items.String();
  // Measured after cutting into lines, because the breaks between words decide how many rows a
  // clue takes up in the dialog.
  items.Require(Count(CutIntoLines(text, kDialogWidth)) <= kDialogRows, "indice trop long");
  return {*kind, text, items.Integer(0, kHighestPrice)};
}

void ReadWord(ItemReader& items, HiddenWord& word) {
  // The word has to fit both in the dialog and on its row from the hole onwards.
  word.text = items.String(std::min(kDialogWidth, kScreenColumns + 1 - word.hole.col));
  items.Require(!word.text.empty(), "il manque le mot caché"_cp);
  word.stem = items.String();
  word.ending_length = items.Integer(0);
  word.ending = items.String();
  word.clues = items.List(1, kMostClues, ReadClue);
}

Story ReadStory(ItemReader& items) {
  Story story;
  story.caption = items.String(kLongestCaption);
  story.picture_file = items.String();
  story.picture_corner = {items.Integer(0, kPixelWidth - 1), items.Integer(0, kPictureBottom)};
  // One integer is passed over here to keep the reads that follow in step with the file.
  items.SkipIntegers(1);
  for (int lines = items.Integer(1, kMostLines); lines > 0; --lines) ReadLineOfText(items, story);
  // Possible only after all the lines, since their holes settle how many words there are and in
  // what order.
  for (HiddenWord& word : story.words) ReadWord(items, word);
  story.word_value = items.Integer(0);
  story.index = items.Strings(items.Integer(0, kMostIndexWords), kLongestIndexWord);
  return story;
}

}  // namespace

Story LoadText(Folder& files, std::string_view file) { return files.Read(file, ReadStory); }

}  // namespace preau::storyindex
