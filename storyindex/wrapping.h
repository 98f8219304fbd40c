// How much the dialog window holds, and how a text is laid out in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace preau::storyindex {

inline constexpr int kDialogWidth = 22;
inline constexpr int kDialogRows = 6;

/// Unlike `Wrap`, keeps every blank, which a clue may use to space out letters; the one that ends a line counts
/// in its width. A run with nowhere to break is cut at the width.
std::vector<std::string> CutIntoLines(std::string_view text, int width);

}  // namespace preau::storyindex
