// The five levels, the texts that each one lists, and the files that hold them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace preau::dictation {

/// Numbered as on the cards.
enum class Level { Ce = 1, Cm1, Cm2, Sixth, Revision };

inline constexpr int kMostTexts = 30;

struct TextId {
  Level level;
  /// The position in the level's list, from 1.
  int number;

  bool operator==(const TextId&) const = default;
};

/// The title, a full stop, and the extension of the text's file padded to three characters.
using TextListEntry = std::string_view;
using WorkList = std::vector<TextListEntry>;

WorkList TextsOf(Level level);

std::string TitleOf(TextId text);
/// A file holds five texts that follow one another in the list.
std::string MakeTextFileName(TextId text);

}  // namespace preau::dictation
