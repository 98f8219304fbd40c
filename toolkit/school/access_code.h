// The code that keeps pupils out of the teacher's screens.
#pragma once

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

}  // namespace preau
