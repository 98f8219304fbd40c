// Lists laid out in columns on the text screen.
#pragma once

#include "toolkit/widgets/choice.h"

namespace preau {

/// Items run down each column in turn.
struct ColumnLayout {
  Cell first;
  int rows;
  /// From one column to the next.
  int pitch;

  [[nodiscard]] constexpr Cell Place(int item) const { return first.Down(item % rows).Right(item / rows * pitch); }
};

struct ColumnList {
  Items items;
  ColumnLayout layout;
  Ink ink;
  Polling polling{};
};

/// Draws a list that is not empty, its selection in reversed colours, and runs the key loop.
Choice ChooseInList(Machine& m, const ColumnList& list, int selected, const Navigator& navigate);

/// The same for `count` items that the caller paints.
Choice ChooseInList(Machine& m, int count, const Polling& polling, int selected, const Painter& paint,
                    const Navigator& navigate);

/// Up and Down wrap round; Left and Right stop at the first and the last item; Home and End go there.
Step ColumnStep(const ColumnList& list, Key key, int selected);

enum class Moves {
  Free,
  Reported,     ///< Every move ends the choice, with the key that made it.
  ColumnsOnly,  ///< Left and Right alone, within the list.
};

/// The four-column chooser, for 1 to 80 items. A move that leaves the list goes back to its first item;
/// F1 to F10 end the choice.
Choice FDEROUL(Machine& m, const Items& items, Ink ink, int selected = 0, Moves moves = Moves::Free,
               Stir stir = Stir::No);

}  // namespace preau
