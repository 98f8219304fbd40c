#include "cabinet/menu.h"

#include "toolkit/widgets/menu.h"

namespace preau::cabinet {
namespace {

constexpr int kCellSize = 8;

/// No menu of the game has a use for the function keys.
constexpr MenuKeys kMenuKeys{.at_ends = AtEnds::Beep,
                             .letters = Letters::BySecondCharacter,
                             .last_function_key = 0,
                             .polling = {.dropped_on_entry = 1}};

}  // namespace

Choice MenuSelect(Machine& m, const Menu& menu, int selected) {
  const int width = LongestLength(menu.items);
  const int left = kCellSize * menu.origin.col;
  const int right = left + kCellSize * width;
  const int top = kCellSize * menu.origin.row;
  const int bottom = top + kCellSize * Count(menu.items);

  m.draw.Box({{left - 24, top - 12}, {right + 16, bottom + 8}}, menu.frame);
  if (!menu.title.empty()) {
    const Cell at{menu.origin.row - 1, Nearest(menu.origin.col + (width - Length(menu.title)) / 2.0 - 1)};
    m.screen.Print(at, {menu.text}, " " + std::string(menu.title) + " ");
  }
  // The box runs through the letters of two rows, so all the items are drawn afresh at each move.
  return RunMenu(m, kMenuKeys, menu.items, selected, [&](int item, bool highlighted) {
    if (!highlighted) return;
    m.draw.FillBox({{left - 23, top - 8}, {right + 15, bottom}}, kBlack);
    for (int i = 0; i < Count(menu.items); ++i) m.screen.Print(menu.origin.Down(i + 1), {menu.text}, menu.items[i]);
    const int y = top + kCellSize * item;
    m.draw.Box({{left - 14, y - 1}, {right + 6, y + kCellSize - 1}}, menu.frame);
  });
}

}  // namespace preau::cabinet
