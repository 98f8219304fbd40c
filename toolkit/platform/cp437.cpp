/*
 * Converts whole texts between CP437 and UTF-8, one character at a time, on top of Decode, Encode
 * and TakeCharacter. The way back has two forms, which differ only in what they do with a
 * character that CP437 lacks.
 */
#include "toolkit/platform/cp437.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace preau {
namespace {

// The Latin letters from U+00C0 to U+017F by their plain forms, one letter each; a blank where there is none, or
// where it takes two.
constexpr std::string_view kLatinLetters =
    "AAAAAA CEEEEIIII"
    "DNOOOOO OUUUUY  "
    "aaaaaa ceeeeiiii"
    "dnooooo ouuuuy y"
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "Ii  JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "Oo  RrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";
constexpr char32_t kFirstLatinLetter = U'À';
// 0x180 - 0xC0 is 192, twelve rows of sixteen, so a letter's offset from the first is its index.
static_assert(kLatinLetters.size() == 0x180 - kFirstLatinLetter);

using Letters = std::pair<char32_t, std::string_view>;
constexpr Letters kTwoLetters[] = {
    {U'Œ', "OE"}, {U'œ', "oe"}, {U'Ĳ', "IJ"}, {U'ĳ', "ij"}, {U'Þ', "TH"}, {U'þ', "th"},
};

}  // namespace

static_assert(cp437::kLowSigns.size() == 32 && cp437::kFirstHighSign + cp437::kHighSigns.size() == 256);

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) {
    // Decode would turn a line end, code 10, into the sign ◙.
    const char32_t character = byte == '\n' ? U'\n' : cp437::Decode(byte);
    if (character < 0x80) {
      utf8 += static_cast<char>(character);
      continue;
    }
    // é, U+00E9, gives 0xC3 0xA9; three bytes are enough for the rest, as the tables hold nothing
    // above U+FFFF.
    if (character < 0x800) {
      utf8 += static_cast<char>(0xC0 | character >> 6);
    } else {
      utf8 += static_cast<char>(0xE0 | character >> 12);
      utf8 += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (character & 0x3F));
  }
  return utf8;
}

std::string FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) text += cp437::Encode(cp437::TakeCharacter(utf8)).value_or('?');
  return text;
}

// The order matters: é is in CP437 and keeps its accent, Þ has a blank in the letter table and
// must be found among the pairs first, Š becomes S, and × meets a blank and gives '?'.
std::string FromUtf8Plainly(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const char32_t character = cp437::TakeCharacter(utf8);
    if (const std::optional<char> shown = cp437::Encode(character)) {
      text += *shown;
    } else if (const auto* two = std::ranges::find(kTwoLetters, character, &Letters::first);
               two != std::end(kTwoLetters)) {
      text += two->second;
    } else if (character >= kFirstLatinLetter && character - kFirstLatinLetter < kLatinLetters.size() &&
               kLatinLetters[character - kFirstLatinLetter] != ' ') {
      text += kLatinLetters[character - kFirstLatinLetter];
    } else {
      text += '?';
    }
  }
  return text;
}

}  // namespace preau
