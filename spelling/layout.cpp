#include "spelling/layout.h"

#include "toolkit/platform/text.h"

namespace preau::spelling {

std::string FillGap(std::string_view text, std::string_view filling) {
  return std::string(text).replace(text.find(kGap), kGap.size(), filling);
}

std::string WidenGap(std::string_view text, int width) { return FillGap(text, Repeat('.', width)); }

Lines WrapSentence(std::string_view text) {
  Lines lines = Wrap(TrimmedRight(text), kLineWidth - 2);
  for (std::string& line : lines) line = " " + line + " ";
  return lines;
}

GapPlace FindGap(const Lines& lines) {
  int line = 0;
  while (!Contains(lines.at(line), kGap)) ++line;
  return {line, static_cast<int>(lines[line].find(kGap))};
}

std::string_view TailOf(std::string_view after_gap) {
  return after_gap.substr(0, after_gap.find_first_of(" ?;:!"));
}

std::string Capitalised(std::string text) {
  constexpr std::string_view kSmall = "éçäåæöüñ"_cp;
  constexpr std::string_view kCapitals = "ÉÇÄÅÆÖÜÑ"_cp;
  if (text.empty()) return text;
  const std::size_t accented = kSmall.find(text.front());
  text.front() = accented == std::string_view::npos ? Upper(text.front()) : kCapitals[accented];
  return text;
}

}  // namespace preau::spelling
