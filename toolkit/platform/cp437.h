// The character set of the screen and of the data files, and its bridge to UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace preau {
namespace cp437 {

inline constexpr std::u32string_view kLowSigns = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
inline constexpr std::u32string_view kHighSigns =
    U"⌂ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
inline constexpr std::size_t kFirstHighSign = 127;

/// The Unicode character that the screen shows for a byte.
constexpr char32_t Decode(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code < kLowSigns.size()) return kLowSigns[code];
  return code < kFirstHighSign ? code : kHighSigns[code - kFirstHighSign];
}

constexpr std::optional<char> Encode(char32_t character) {
  if (character < kFirstHighSign) return static_cast<char>(character);
  if (const auto at = kHighSigns.find(character); at != std::u32string_view::npos) {
    return static_cast<char>(kFirstHighSign + at);
  }
  if (const auto at = kLowSigns.find(character); at != std::u32string_view::npos) {
    return static_cast<char>(at);
  }
  return std::nullopt;
}

/// Takes one character off the front of a UTF-8 text that is not empty; U+FFFD for a malformed one.
constexpr char32_t TakeCharacter(std::string_view& utf8) {
  constexpr char32_t kMalformed = 0xFFFD;
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2) return kMalformed;
  int following = 1 + static_cast<int>(lead >= 0xE0) + static_cast<int>(lead >= 0xF0);
  char32_t character = lead & (0x3F >> following);
  for (; following > 0; --following) {
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kMalformed;
    character = character << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  return character;
}

template <std::size_t N>
struct Literal {
  // NOLINTNEXTLINE(google-explicit-constructor): the compiler converts the literal itself.
  constexpr Literal(const char (&source)[N]) {
    std::string_view utf8(source, N - 1);
    for (std::size_t i = 0; !utf8.empty(); ++i) bytes[i] = Encode(TakeCharacter(utf8)).value();
  }
  std::array<char, N> bytes{};
};

}  // namespace cp437

/// `"été"_cp` is that text in CP437. A character that the screen cannot show does not compile.
template <cp437::Literal kLiteral>
constexpr const char* operator""_cp() {
  return kLiteral.bytes.data();
}

/// `U'é'_cp` is that character in CP437.
consteval char operator""_cp(char32_t character) { return cp437::Encode(character).value(); }

/// Line ends stay line ends; every other byte becomes the character that the screen shows for it.
std::string ToUtf8(std::string_view text);

/// A character that CP437 lacks becomes '?'.
std::string FromUtf8(std::string_view utf8);
/// The same, but that a Latin letter that CP437 lacks becomes its plain form: « Œ » gives "OE", « Ÿ » gives "Y".
std::string FromUtf8Plainly(std::string_view utf8);

}  // namespace preau
