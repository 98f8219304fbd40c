#include "storyindex/wrapping.h"

#include "toolkit/platform/text.h"

namespace preau::storyindex {

std::vector<std::string> CutIntoLines(std::string_view text, int width) {
  std::vector<std::string> lines;
  while (Length(text) >= width) {
    const std::size_t blank = text.rfind(' ', width - 1);
    lines.emplace_back(text.substr(0, blank == std::string_view::npos ? width : blank + 1));
    text.remove_prefix(lines.back().size());
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

}  // namespace preau::storyindex
