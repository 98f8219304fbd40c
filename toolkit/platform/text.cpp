/*
 * Cuts, pads, wraps and converts texts in which one char is one character, so positions and
 * lengths count characters directly. Each function is independent and keeps no state. The searches
 * here may find nothing and return npos. That value is clamped to the text's size, or wrapped
 * round to 0, before it is used as a position.
 */
#include "toolkit/platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace preau {

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = Upper(c);
  return upper;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Upper(x) == Upper(y); });
}

std::string WithoutAccents(std::string_view text) {
  // The two tables pair up by position, so a letter added to one needs its partner at the same
  // place in the other.
  constexpr std::string_view kAccented = "àâäáåçéèêëïîìíôöòóûùüúÿñÉÖÜÑÇÄÅ"_cp;
  constexpr std::string_view kPlain = "aaaaaceeeeiiiioooouuuuynEOUNCAA";
  std::string plain;
  for (const char c : text) {
    // These two give two letters each, which the one-for-one tables cannot express; the result can
    // thus be longer than the text.
    if (c == U'æ'_cp) {
      plain += "ae";
    } else if (c == U'Æ'_cp) {
      plain += "AE";
    } else {
      const std::size_t accented = kAccented.find(c);
      plain += accented == std::string_view::npos ? c : kPlain[accented];
    }
  }
  return plain;
}

std::string Capitalised(std::string text) {
  constexpr std::string_view kSmall = "éçäåæöüñ"_cp;
  constexpr std::string_view kCapitals = "ÉÇÄÅÆÖÜÑ"_cp;
  if (text.empty()) return text;
  const std::size_t accented = kSmall.find(text.front());
  // A letter missing from the table, such as "à", goes through Upper, which leaves it as it is.
  text.front() = accented == std::string_view::npos ? Upper(text.front()) : kCapitals[accented];
  return text;
}

// The clamp comes before the conversion to an unsigned size, where -1 would become a huge length.
std::string Repeat(char c, int count) { return std::string(std::max(count, 0), c); }

std::string Blanks(int count) { return Repeat(' ', count); }

std::string Left(std::string_view text, int count) { return std::string(text.substr(0, std::max(count, 0))); }

std::string Padded(std::string_view text, int width) { return std::string(text) + Blanks(width - Length(text)); }

std::string Trimmed(std::string_view text) {
  // With nothing but blanks the search gives npos, and substr would throw on it; the size gives an
  // empty text instead.
  return TrimmedRight(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string TrimmedRight(std::string_view text) {
  // When no character but blanks is found, npos + 1 wraps to 0 and the result is empty.
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string Joined(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  // The addresses are compared, not the words: a later piece equal to the first still gets its
  // separator.
  for (const std::string& piece : pieces) text.append(&piece == &pieces.front() ? "" : separator).append(piece);
  return text;
}

bool MayBreakAt(std::string_view text, int at) {
  const bool closes = at + 1 < Length(text) && Contains("?!:;»"_cp, text[at + 1]);
  return text[at] == ' ' && !closes && (at == 0 || text[at - 1] != U'«'_cp);
}

std::vector<std::string> Wrap(std::string_view text, int width) {
  std::vector<std::string> lines;
  while (Length(text) > width) {
    // The search starts one past the last column, as a blank there is not part of the line: "abc
    // def" at width 3 gives "abc" and "def". The width must be at least 1, or nothing would be
    // taken off the text.
    int end = width;
    while (end > 0 && !MayBreakAt(text, end)) --end;
    if (end == 0) end = width;
    lines.emplace_back(text.substr(0, end));
    // The blanks at the break are dropped, so that the next line starts on a word; if only blanks
    // are left, no empty line follows.
    text.remove_prefix(std::min(text.find_first_not_of(' ', end), text.size()));
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

int LongestLength(const std::vector<std::string>& texts) {
  int longest = 0;
  for (const std::string& text : texts) longest = std::max(longest, Length(text));
  return longest;
}

std::string Number(long long value) { return SignedNumber(value) + ' '; }

std::string SignedNumber(long long value) { return Blanks(value < 0 ? 0 : 1) + std::to_string(value); }

std::string Pictured(double value, std::string_view picture) {
  const std::size_t point = picture.find('.');
  const int decimals = point == std::string_view::npos ? 0 : Length(picture.substr(point + 1));
  const double scale = std::pow(10.0, decimals);
  // Rounding here sends halves away from 0: 2.5 through "###" gives "  3".
  const double rounded = std::round(value * scale) / scale + 0.0;  // Adding 0 turns -0 into 0.
  std::array<char, 400> digits{};
  char* const end = std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed, decimals).ptr;
  const std::string text(digits.data(), end);
  return Blanks(Length(picture) - Length(text)) + text;
}

const char* Plural(long long count) { return count > 1 || count < -1 ? "s" : ""; }

std::optional<double> ParseReal(std::string_view text) {
  const std::string trimmed = Trimmed(text);
  std::string_view digits = trimmed;
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);
  // Turns away a second sign, and words such as "inf" and "nan" that from_chars would accept.
  if (digits.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
  // An empty text fails in from_chars, while "1.2.3" stops it at the second point, short of the
  // end.
  if (error != std::errc{} || end != digits.end()) return std::nullopt;
  return negative ? -value : value;
}

// Clamped first, because converting a double outside the range of int is undefined.
int Nearest(double value) { return static_cast<int>(std::nearbyint(std::clamp<double>(value, INT_MIN, INT_MAX))); }

int Saturated(long long value) { return static_cast<int>(std::clamp<long long>(value, INT16_MIN, INT16_MAX)); }

}  // namespace preau
