#include "reading/layout.h"

#include <climits>

#include "toolkit/platform/text.h"

namespace preau::reading {
namespace {

bool IsSeparator(char character) { return character == ' ' || Contains(kPunctuation, character); }

// What must stay on one line: a word, with the marks that French sets apart from it by a blank.
std::vector<std::string> UnbreakablePieces(std::string_view sentence) {
  std::vector<std::string> pieces;
  for (const std::string& piece : Split(sentence)) {
    const bool closes = IsSeparator(piece.front()) || piece.front() == U'»'_cp;
    if (!pieces.empty() && (closes || pieces.back().back() == U'«'_cp)) {
      pieces.back() += ' ' + piece;
    } else {
      pieces.push_back(piece);
    }
  }
  return pieces;
}

}  // namespace

std::string PASCOUPE(std::string_view sentence, int width) {
  std::string padded;
  for (const std::string& piece : UnbreakablePieces(sentence)) {
    const int used = Length(padded) % width;
    if (used > 0) padded += Blanks(used + 1 + Length(piece) <= width ? 1 : width - used);
    padded += piece;
  }
  return padded;
}

std::vector<Word> REPERMO2(std::string_view padded, int width) {
  std::vector<Word> words;
  for (int start = 0; start < Length(padded);) {
    if (IsSeparator(padded[start])) {
      ++start;
      continue;
    }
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

std::vector<std::string> WordsOf(std::string_view sentence) {
  std::vector<std::string> texts;
  for (Word& word : REPERMO2(sentence, INT_MAX)) texts.push_back(std::move(word.text));
  return texts;
}

std::string Stripped(std::string_view word) {
  std::string_view kept = word;
  while (!kept.empty() && Code(kept.back()) < 'A') kept.remove_suffix(1);
  return std::string(kept.empty() ? word : kept);
}

}  // namespace preau::reading
