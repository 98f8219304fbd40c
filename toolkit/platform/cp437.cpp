#include "toolkit/platform/cp437.h"

namespace preau {

static_assert(cp437::kLowSigns.size() == 32 && cp437::kFirstHighSign + cp437::kHighSigns.size() == 256);

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) {
    const char32_t character = byte == '\n' ? U'\n' : cp437::Decode(byte);
    if (character < 0x80) {
      utf8 += static_cast<char>(character);
      continue;
    }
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

}  // namespace preau
