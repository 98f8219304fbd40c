#pragma once

#include <string_view>

#include "toolkit/widgets/choice.h"

namespace preau::cabinet {

struct Menu {
  Items items;
  /// The items' column, and the row above the first item.
  Cell origin;
  Colour frame;
  Colour text;
  std::string_view title{};
};

/// A framed menu whose selection is boxed, until Enter or Escape.
Choice MenuSelect(Machine& m, const Menu& menu, int selected = 0);

}  // namespace preau::cabinet
