// Words in block letters on the text screen: right-or-wrong feedback, and titles.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau {

inline constexpr std::array<std::string_view, 4> kBigYes = {
    " ███  █   █  █"_cp,
    "█   █ █   █  █"_cp,
    "█   █ █   █  █"_cp,
    " ███   ███   █"_cp,
};

inline constexpr std::array<std::string_view, 6> kBigNo = {
    "█    █  ███  █    █"_cp,  //
    "██   █ █   █ ██   █"_cp,  //
    "█ █  █ █   █ █ █  █"_cp,  //
    "█  █ █ █   █ █  █ █"_cp,  //
    "█   ██ █   █ █   ██"_cp,  //
    "█    █  ███  █    █"_cp,
};

struct BigWord {
  std::span<const std::string_view> lines;
  /// The width blanked afterwards. The height blanked is one row more than the word's.
  int erased_width;
  Seconds shown = 0.5s;
};

/// Shows the word, then blanks its place in the background `after`. A word that would pass the right edge
/// is moved left.
void FlashWord(Machine& m, const BigWord& word, Cell at, Ink ink, Colour after);

/// Flash "yes" and "no".
inline void OUI(Machine& m, Cell at, Ink ink, Colour after) { FlashWord(m, {kBigYes, 14}, at, ink, after); }
inline void NON(Machine& m, Cell at, Ink ink, Colour after) { FlashWord(m, {kBigNo, 20}, at, ink, after); }

inline constexpr int kBlockLetterHeight = 5;
/// A letter is 7 columns wide at most.
inline constexpr int kBlockLetterPitch = 8;

/// Prints the capitals A to Z in block letters; any other character leaves a gap.
void DrawBlockLetters(Machine& m, Cell at, Ink ink, std::string_view text);

}  // namespace preau
