// Small operations on CP437 texts, and the way numbers are written.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/cp437.h"

namespace preau {

/// A size as an int, like the rows, columns and counts that it is mixed with.
template <typename Range>
constexpr int Count(const Range& range) {
  return static_cast<int>(std::size(range));
}
constexpr int Length(std::string_view text) { return Count(text); }

/// The place of the first element whose `key` is that value.
template <typename Range, typename Value, typename Key = std::identity>
std::optional<int> IndexOf(const Range& range, const Value& value, Key key = {}) {
  const auto found = std::ranges::find(range, value, key);
  return found == std::end(range) ? std::nullopt : std::optional(static_cast<int>(found - std::begin(range)));
}

/// Replaces the element that has the same `key`, or else appends.
template <typename T, typename Key>
void Put(std::vector<T>& list, const T& element, Key key) {
  if (const std::optional<int> place = IndexOf(list, std::invoke(key, element), key)) {
    list[*place] = element;
  } else {
    list.push_back(element);
  }
}

/// A character's code, 0 to 255. A plain char is negative for accented letters: compare codes.
constexpr int Code(char c) { return static_cast<unsigned char>(c); }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }

/// Changing case concerns a to z only: accented letters stay as they are.
constexpr char Upper(char c) { return IsSmall(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char Lower(char c) { return IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c; }
std::string Upper(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
/// Each accented letter as its plain letter, in the same case: "é" gives "e", "É" gives "E", "æ" gives "ae".
std::string WithoutAccents(std::string_view text);
/// The first letter as a capital, if the screen has one for it.
std::string Capitalised(std::string text);

constexpr bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }
constexpr bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

/// Unlike `IsSmall`, accented ones too.
constexpr bool IsSmallLetter(char c) { return IsSmall(c) || Contains("àâäçéèêëîïôöùûüÿ"_cp, c); }

/// A count below 1 gives an empty text.
std::string Repeat(char c, int count);
std::string Blanks(int count);

/// The first `count` characters, or the whole of a shorter text.
std::string Left(std::string_view text, int count);
/// Filled with blanks up to `width`; never cut.
std::string Padded(std::string_view text, int width);
std::string Trimmed(std::string_view text);
std::string TrimmedRight(std::string_view text);

/// The pieces between separators, empty ones left out.
std::vector<std::string> Split(std::string_view text, char separator = ' ');
std::string Joined(const std::vector<std::string>& pieces, std::string_view separator = " ");
/// Whether a line may end here: on a blank, but not one that French puts between a word and its mark.
bool MayBreakAt(std::string_view text, int at);
/// Lines of at most `width` characters; a longer word is cut.
std::vector<std::string> Wrap(std::string_view text, int width);
int LongestLength(const std::vector<std::string>& texts);

/// A number as a plain item: a blank or its minus sign before it, a blank after it.
std::string Number(long long value);
/// The same without the blank after it.
std::string SignedNumber(long long value);
/// A number right-aligned and rounded through a picture such as "###.#"; one too wide is kept whole.
std::string Pictured(double value, std::string_view picture);
/// "s" for a count of more than one, either way from 0: "0 point", "-1 point", "-2 points".
const char* Plural(long long count);

/// Decimal text with an optional sign and point, blanks around it allowed.
std::optional<double> ParseReal(std::string_view text);

/// The nearest whole number, a half going to the even neighbour.
int Nearest(double value);

/// The whole number nearest to what a text holds; 0 when it holds no number.
inline int NumberIn(std::string_view text) { return Nearest(ParseReal(text).value_or(0)); }

/// Stored scores are 16-bit numbers: they stop at their limits instead of overflowing.
int Saturated(long long value);

}  // namespace preau
