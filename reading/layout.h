// Cutting a sentence into lines and into words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/geometry.h"

namespace preau::reading {

inline constexpr std::string_view kPunctuation = ".,:;?!";

struct Word {
  /// With the mark that touches its end, or with " :". Any other mark belongs to no word.
  std::string text;
  int position;  ///< In the sentence, from 0.
};

/// Pads a sentence with blanks so that, in lines of `width`, no word is cut or parted from its punctuation.
/// A word that fills its line is followed by no blank.
std::string PASCOUPE(std::string_view sentence, int width);

/// Finds the words of a sentence that was padded for `width`.
std::vector<Word> REPERMO2(std::string_view padded, int width);

std::vector<std::string> TextsOf(const std::vector<Word>& words);

/// The words of a sentence that is not padded.
std::vector<std::string> WordsOf(std::string_view sentence);

/// Where a character of a padded sentence stands when the sentence starts on `first_row`.
constexpr Cell PlaceOf(int position, int first_row, int width) {
  return {first_row + position / width, 1 + position % width};
}

/// A word without the punctuation or the digits at its end, unless that leaves nothing.
std::string Stripped(std::string_view word);

}  // namespace preau::reading
