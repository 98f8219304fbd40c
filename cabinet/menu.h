#pragma once

#include <string_view>

#include "toolkit/school/notice.h"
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

/// The program's screens have no press-a-key line of their own; its notices speak to the pupil.
inline constexpr Notices kNotices{};

/// A framed menu whose selection is boxed, until Enter or Escape.
Choice MenuSelect(Machine& m, const Menu& menu, int selected = 0);

}  // namespace preau::cabinet
