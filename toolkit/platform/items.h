// The sequential text format of every data file: CP437 items separated by commas or CR LF.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "toolkit/platform/text_device.h"

namespace preau {

/// Reads a file's items in order. Reading past the end, a number that is not one and a value out of its
/// limits are run-time failures that name the file and the line.
class ItemReader {
 public:
  ItemReader(std::string name, std::string bytes);

  /// Runs to the next comma or the line end, or between double quotes; blanks before it are skipped.
  std::string String();
  /// A string of at most `longest` characters.
  std::string String(int longest);
  std::vector<std::string> Strings(int count, int longest = INT_MAX);
  /// A count within the limits, then that many records, each given by `read(*this)`.
  template <typename Reader>
  auto List(int fewest, int most, Reader read) {
    std::vector<std::invoke_result_t<Reader, ItemReader&>> records;
    for (int left = Integer(fewest, most); left > 0; --left) records.push_back(read(*this));
    return records;
  }
  /// The rest of the line, commas and quotes included.
  std::string Line();

  int Integer(int lowest = INT16_MIN, int highest = INT16_MAX);
  int Long() { return Integer(INT32_MIN, INT32_MAX); }
  double Real();
  /// Reads integers that have no use.
  void SkipIntegers(int count);

  /// Whether nothing but blanks and line ends is left.
  [[nodiscard]] bool AtEnd() const;

  /// For a reader's own checks: fails with `cause` unless the condition holds.
  void Require(bool condition, std::string_view cause) const;
  [[noreturn]] void Fail(std::string_view cause) const;

 private:
  void StartItem(std::string_view skipped);
  std::string TakeUpTo(std::string_view ends);
  void EndItem();
  bool Skip(char expected);

  std::string name_;
  std::string bytes_;
  std::size_t at_ = 0;
  std::size_t item_start_ = 0;
};

/// Builds a file. Print mode is that of every `TextDevice`: `PrintLine(name)`, `NextZone()`.
class ItemWriter final : public TextBuffer {
 public:
  ItemWriter() : TextBuffer(INT_MAX - 1, "\r\n") {}

  /// A number in print mode, on a line of its own.
  void PrintNumber(long long value);
  /// A string in write mode, on a line of its own.
  void WriteString(std::string_view text);
  /// One line in write mode, of items made by `Quoted` or `std::to_string`.
  void WriteLine(const std::vector<std::string>& items);
  /// A string on a line of its own, quoted only when it would not read back plain.
  void PrintString(std::string_view text);
};

/// A string as write mode shows it. One that holds a double quote or a line end is a run-time failure.
std::string Quoted(std::string_view text);

}  // namespace preau
