/*
 * Lays items out in columns and turns keys into moves among them. A raw target is worked out
 * first, possibly outside the list, and each caller then decides whether to wrap, clamp, refuse or
 * go back to the first item. Drawing and the loop itself go through `Choose`.
 */
#include "toolkit/widgets/columns.h"

#include <algorithm>

namespace preau {
namespace {

// Where a key leads, before the ends of the list are taken into account.
std::optional<int> Target(const ColumnList& list, Key key, int selected) {
  switch (key) {
    case Key::Up: return selected - 1;
    case Key::Down: return selected + 1;
    case Key::Left: return selected - list.layout.rows;
    case Key::Right: return selected + list.layout.rows;
    case Key::Home: return 0;
    case Key::End: return Count(list.items) - 1;
    default: return std::nullopt;
  }
}

bool IsSideways(Key key) { return key == Key::Left || key == Key::Right; }

// The painter refers to `list` without copying it, so the list must outlive it.
Painter PainterOf(Machine& m, const ColumnList& list) {
  return [&](int item, bool highlighted) {
    m.screen.Print(list.layout.Place(item), highlighted ? list.ink.Reversed() : list.ink, list.items[item]);
  };
}

}  // namespace

Choice ChooseInList(Machine& m, const ColumnList& list, int selected, const Navigator& navigate) {
  return ChooseInList(m, Count(list.items), list.polling, selected, PainterOf(m, list), navigate);
}

Choice ChooseInList(Machine& m, int count, const Polling& polling, int selected, const Painter& paint,
                    const Navigator& navigate) {
  for (int item = 0; item < count; ++item) paint(item, false);
  return Choose(m, polling, selected, paint, navigate);
}

Step ColumnStep(const ColumnList& list, Key key, int selected) {
  const int count = Count(list.items);
  const int target = Target(list, key, selected).value_or(selected);
  // With 10 items, Up from 0 gives -1, and (-1 + 10) % 10 is 9. Left from 3 in columns of 20 gives
  // -17, clamped to 0.
  return {IsSideways(key) ? std::clamp(target, 0, count - 1) : (target + count) % count};
}

Choice FDEROUL(Machine& m, const Items& items, Ink ink, int selected, Moves moves, Stir stir) {
  const ColumnList list{
      items, {.first = {1, 1}, .rows = 20, .pitch = 20}, ink, {.dropped_on_entry = 1, .stir = stir}};
  const Choice choice = ChooseInList(m, list, selected, [&](Key key, int item) -> Step {
    const std::optional<int> target = Target(list, key, item);
    if (!target) return {.item = item, .ends = FunctionNumber(key) > 0};
    const bool inside = *target >= 0 && *target < Count(items);
    if (moves == Moves::ColumnsOnly) return {inside && IsSideways(key) ? *target : item};
    // With 25 items, Right from 10 leads to 30, which is outside, so item 0 is selected.
    return {.item = inside ? *target : 0, .ends = moves == Moves::Reported};
  });
  // A step that ends `Choose` leaves its item without highlight; painting it again makes every way
  // out look the same.
  PainterOf(m, list)(choice.item, true);
  return choice;
}

}  // namespace preau
