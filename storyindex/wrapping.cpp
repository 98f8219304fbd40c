/*
 * Cuts a text into lines which, put end to end, give it back unchanged.
 */
#include "storyindex/wrapping.h"

#include "toolkit/platform/text.h"

namespace preau::storyindex {

std::vector<std::string> CutIntoLines(std::string_view text, int width) {
  std::vector<std::string> lines;
  // The width must be above zero, or nothing would be removed and the loop would not end.
  while (Length(text) >= width) {
    int end = width;
    while (end > 0 && !MayBreakAt(text, end - 1)) --end;
    lines.emplace_back(text.substr(0, end > 0 ? end : width));
    text.remove_prefix(lines.back().size());
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

}  // namespace preau::storyindex
