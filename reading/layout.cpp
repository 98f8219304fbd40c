/*
 * Cuts sentences into lines and words. PASCOUPE pads each line to the full width, so that a
 * position alone gives row and column in PlaceOf; REPERMO2 finds the words in that padded text and
 * must be given the same width.
 */
#include "reading/layout.h"

#include <algorithm>
#include <climits>

#include "toolkit/platform/text.h"

namespace preau::reading {
namespace {

bool IsSeparator(char character) { return character == ' ' || Contains(kPunctuation, character); }

}  // namespace

std::string PASCOUPE(std::string_view sentence, int width) {
  std::string padded;
  for (const std::string& line : Wrap(Joined(Split(sentence)), width)) padded += Padded(line, width);
  return TrimmedRight(padded);
}

std::vector<Word> REPERMO2(std::string_view padded, int width) {
  std::vector<Word> words;
  for (int start = 0; start < Length(padded);) {
    if (IsSeparator(padded[start])) {
      ++start;
      continue;
    }
    // A word that fills its line has no blank after it, so a multiple of width ends it too: at
    // width 40, position 40 starts a new word.
    int end = start + 1;
    while (end < Length(padded) && !IsSeparator(padded[end]) && end % width != 0) ++end;
    const std::string_view rest = padded.substr(end);
    if (rest.starts_with(" :")) {
      end += 2;
    } else if (!rest.empty() && Contains(kPunctuation, rest.front())) {
      ++end;
    }
    words.push_back({std::string(padded.substr(start, end - start)), start});
    start = end;
  }
  return words;
}

std::vector<std::string> TextsOf(const std::vector<Word>& words) {
  std::vector<std::string> texts(words.size());
  std::ranges::transform(words, texts.begin(), &Word::text);
  return texts;
}

// No position reaches a multiple of INT_MAX, so only blanks and marks part the words.
std::vector<std::string> WordsOf(std::string_view sentence) { return TextsOf(REPERMO2(sentence, INT_MAX)); }

// "page12." gives "page", while "12" comes back whole.
std::string Stripped(std::string_view word) {
  std::string_view kept = word;
  while (!kept.empty() && Code(kept.back()) < 'A') kept.remove_suffix(1);
  return std::string(kept.empty() ? word : kept);
}

}  // namespace preau::reading
