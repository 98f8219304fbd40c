/*
 * Lays out text by columns on top of the Put and EndLine of each device, and implements these two
 * for the one in memory.
 */
#include "toolkit/platform/text_device.h"

#include "toolkit/platform/text.h"

namespace preau {

void TextDevice::Print(std::string_view text) {
  for (const char character : text) {
    if (character == '\n') {
      EndLine();
    } else {
      Put(character);
    }
  }
}

void TextDevice::PrintLine(std::string_view text) {
  Print(text);
  EndLine();
}

void TextDevice::Print(Ink ink, std::string_view text) {
  SetInk(ink);
  Print(text);
}

void TextDevice::PrintLine(Ink ink, std::string_view text) {
  SetInk(ink);
  PrintLine(text);
}

void TextDevice::Tab(int col) {
  if (Column() > col) EndLine();
  Print(Blanks(col - Column()));
}

void TextDevice::NextZone() {
  constexpr int kZone = 14;
  // From column 1 or 14 the next zone starts at 15. On 80 columns, column 57 gives 71, whose zone
  // would end at 84, so the line ends instead.
  const int next = ((Column() - 1) / kZone + 1) * kZone + 1;
  if (next + kZone - 1 > Width()) {
    EndLine();
  } else {
    Tab(next);
  }
}

void TextBuffer::Put(char character) {
  // A full line ends only when another character comes, so a text that just fills it gets no empty
  // line after it.
  if (column_ > width_) EndLine();
  bytes_ += character;
  ++column_;
}

void TextBuffer::EndLine() {
  bytes_ += line_end_;
  column_ = 1;
}

}  // namespace preau
