// How a sentence and its gap are laid out, on the screen and on paper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/geometry.h"

namespace preau::spelling {

inline constexpr std::string_view kGap = "...";
inline constexpr int kLineWidth = kScreenColumns;
/// What the pupil's screen has room for.
inline constexpr int kMostLines = 3;

using Lines = std::vector<std::string>;

/// The first gap of a text that has one, replaced by `filling`.
std::string FillGap(std::string_view text, std::string_view filling);
std::string WidenGap(std::string_view text, int width);

/// The lines of `Wrap`, with a blank at each end.
Lines WrapSentence(std::string_view text);

/// Both count from 0.
struct GapPlace {
  int line;
  int offset;
};

GapPlace FindGap(const Lines& lines);

/// What must touch the answer, given what follows the gap on its line: the end of the word, and the marks that
/// take no blank before them.
std::string_view TailOf(std::string_view after_gap);

}  // namespace preau::spelling
