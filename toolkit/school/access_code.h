// The code that keeps pupils out of the teacher's screens.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/widgets/editor.h"

namespace preau {

/// A line typed at the cursor in the background's own colour. The ink in force is kept.
inline std::string ReadHiddenLine(Machine& m, Colour background = kBlack) {
  const Ink before = m.screen.CurrentInk();
  m.screen.SetInk({background, background});
  std::string line = ReadLine(m);
  m.screen.SetInk(before);
  return line;
}

/// An empty code, such as one that could not be read, opens nothing.
inline bool Opens(std::string_view typed, std::string_view code) { return !code.empty() && typed == code; }

/// Whether it is any of the codes.
inline bool Opens(std::string_view typed, std::span<const std::string> codes) {
  return std::ranges::any_of(codes, [&](const std::string& code) { return Opens(typed, code); });
}

/// Before results are destroyed: whether the teacher types the word OUI at the cursor, all in capitals or all
/// small.
inline bool TypesYesInFull(Machine& m) {
  constexpr int kLongestReply = 20;
  const std::string reply = ReadLine(m, kLongestReply);
  return reply == "OUI" || reply == "oui";
}

}  // namespace preau
