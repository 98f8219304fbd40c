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

/// The pupil's press-a-key line, and the teacher's.
inline constexpr Notices kNotices{.pupil = {.prompt = {{25, 2}, {kWhite}, "  Appuie sur une touche..."}},
                                  .teacher = {.prompt = {{25, 1}, {kWhite}, " Appuyez sur une touche ..."}}};

/// A framed menu whose selection is boxed, until Enter or Escape.
Choice MenuSelect(Machine& m, const Menu& menu, int selected = 0);

}  // namespace preau::cabinet
