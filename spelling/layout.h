// How a sentence and its gap are laid out, on the screen and on paper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace preau::spelling {

inline constexpr std::string_view kGap = "...";
inline constexpr int kLineWidth = 80;
/// What the pupil's screen has room for.
inline constexpr int kMostLines = 3;

using Lines = std::vector<std::string>;

/// The first gap of a text that has one, replaced by `filling`.
std::string FillGap(std::string_view text, std::string_view filling);
std::string WidenGap(std::string_view text, int width);

/// Cuts at blanks, and keeps one at each end of every line. Only a word longer than a line is cut inside.
Lines WrapSentence(std::string_view text);

/// Both count from 0.
struct GapPlace {
  int line;
  int offset;
};

GapPlace FindGap(const Lines& lines);

/// The end of the word that the gap stands in, given what follows the gap on its line.
std::string_view TailOf(std::string_view after_gap);

/// The first letter as a capital, if the screen has one for it.
std::string Capitalised(std::string text);

}  // namespace preau::spelling
