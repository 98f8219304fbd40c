/*
 * Reads and builds comma or line separated text held in memory. For each item, `StartItem` skips
 * what may precede it and marks its start, `TakeUpTo` moves to a stopping character and `EndItem`
 * eats one separator. Reads share the cursor `at_`, so a caller asks for items in the file's own
 * order. A failure counts its line from the marked start, even when the cursor has moved on.
 */
#include "toolkit/platform/items.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char kEndOfFileMark = 26;  // Some editors close a text file with it.

}  // namespace

ItemReader::ItemReader(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
  // `AtEnd` does not count this mark as blank, so leaving it would look like one more item.
  if (bytes_.ends_with(kEndOfFileMark)) bytes_.pop_back();
}

std::string ItemReader::String() {
  // Only spaces are skipped, so an empty line, or nothing between two commas, reads as an empty
  // string.
  StartItem(" ");
  std::string text;
  if (Skip('"')) {
    text = TakeUpTo("\"\r\n");
    Require(Skip('"'), "guillemet non refermé"_cp);
  } else {
    text = TakeUpTo(",\r\n");
  }
  EndItem();
  return text;
}

std::string ItemReader::String(int longest) {
  std::string text = String();
  Require(Length(text) <= longest, "texte trop long");
  return text;
}

std::vector<std::string> ItemReader::Strings(int count, int longest) {
  std::vector<std::string> texts(count);
  for (std::string& text : texts) text = String(longest);
  return texts;
}

std::string ItemReader::Line() {
  StartItem("");
  std::string text = TakeUpTo("\r\n");
  EndItem();
  return text;
}

int ItemReader::Integer(int lowest, int highest) {
  // Rounding comes before the limits, so 10.4 passes a highest of 10.
  const double value = std::nearbyint(Real());
  if (value < lowest || value > highest) {
    Fail("il faut un nombre entre" + Number(lowest) + "et" + SignedNumber(highest));
  }
  return static_cast<int>(value);
}

double ItemReader::Real() {
  StartItem(kWhiteSpace);
  const std::optional<double> value = ParseReal(TakeUpTo(", \t\r\n"));
  if (!value) Fail("nombre illisible");
  EndItem();
  return *value;
}

void ItemReader::SkipIntegers(int count) {
  for (int i = 0; i < count; ++i) Integer();
}

bool ItemReader::AtEnd() const { return bytes_.find_first_not_of(kWhiteSpace, at_) == std::string::npos; }

void ItemReader::Require(bool condition, std::string_view cause) const {
  if (!condition) Fail(cause);
}

void ItemReader::Fail(std::string_view cause) const {
  const auto line = std::ranges::count(std::string_view(bytes_).substr(0, item_start_), '\n') + 1;
  throw RunFailure(name_ + ", ligne" + SignedNumber(line), cause);
}

void ItemReader::StartItem(std::string_view skipped) {
  at_ = std::min(bytes_.find_first_not_of(skipped, at_), bytes_.size());
  item_start_ = at_;
  Require(at_ < bytes_.size(), "le fichier s'arrête trop tôt"_cp);
}

std::string ItemReader::TakeUpTo(std::string_view ends) {
  const std::size_t start = std::exchange(at_, std::min(bytes_.find_first_of(ends, at_), bytes_.size()));
  return bytes_.substr(start, at_ - start);
}

void ItemReader::EndItem() {
  // A comma ends the item by itself: a line end right after it remains, and the next `String`
  // reads an empty item there.
  at_ = std::min(bytes_.find_first_not_of(" \t", at_), bytes_.size());
  if (Skip(',')) return;
  Skip('\r');
  Skip('\n');
}

bool ItemReader::Skip(char expected) {
  if (at_ == bytes_.size() || bytes_[at_] != expected) return false;
  ++at_;
  return true;
}

void ItemWriter::PrintNumber(long long value) { PrintLine(Number(value)); }

void ItemWriter::WriteString(std::string_view text) { PrintLine(Quoted(text)); }

void ItemWriter::WriteLine(const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    // Compares addresses, not texts, so a later item equal to the first still gets its comma.
    if (&item != &items.front()) Print(",");
    Print(item);
  }
  PrintLine();
}

void ItemWriter::PrintString(std::string_view text) {
  if (Contains(text, ',') || text.starts_with(' ') || text.starts_with('"')) {
    WriteString(text);
  } else {
    PrintLine(text);
  }
}

std::string Quoted(std::string_view text) {
  // The format has no escape for these: `String` stops a quoted text at the first of them.
  if (text.find_first_of("\"\r\n") != std::string_view::npos) {
    throw RunFailure(text, "ce texte ne peut pas être enregistré"_cp);
  }
  return '"' + std::string(text) + '"';
}

}  // namespace preau
