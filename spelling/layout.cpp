/*
 * Fills, widens and finds the gap of a sentence, and cuts the sentence into lines that fit the
 * width.
 */
#include "spelling/layout.h"

#include "toolkit/platform/text.h"

namespace preau::spelling {

std::string FillGap(std::string_view text, std::string_view filling) {
  // A text without a gap makes `replace` throw std::out_of_range.
  return std::string(text).replace(text.find(kGap), kGap.size(), filling);
}

// FindGap looks for three dots, so a width below 3 would hide the gap from it.
std::string WidenGap(std::string_view text, int width) { return FillGap(text, Repeat('.', width)); }

Lines WrapSentence(std::string_view text) {
  // Two columns are held back for the blanks added below.
  Lines lines = Wrap(TrimmedRight(text), kLineWidth - 2);
  for (std::string& line : lines) line = " " + line + " ";
  return lines;
}

GapPlace FindGap(const Lines& lines) {
  // With no gap on any line, `at` throws instead of reading past the end.
  int line = 0;
  while (!Contains(lines.at(line), kGap)) ++line;
  return {line, static_cast<int>(lines[line].find(kGap))};
}

std::string_view TailOf(std::string_view after_gap) {
  // "ent, puis" gives "ent,", while " ?" gives an empty tail. With none of these marks the whole
  // rest is the tail.
  return after_gap.substr(0, after_gap.find_first_of(" ?;:!"));
}

}  // namespace preau::spelling
