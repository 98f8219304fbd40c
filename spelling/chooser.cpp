/*
 * Shows the exercises in columns of twenty and returns a copy of the one confirmed. ChooseInList
 * drives the screen: it has paint draw an item and Moved turn a key into the next index, while
 * Describe rewrites the bottom row for the highlighted one.
 */
#include "spelling/chooser.h"

#include "spelling/layout.h"
#include "spelling/widgets.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {
namespace {

constexpr ColumnLayout kLayout{.first = {4, 1}, .rows = 20, .pitch = 15};

// Items run down the columns, so an index is column * 20 + row. With 45 items, Down from 19 wraps
// to the top of its column, 19 - 19 + 0 = 0, and Right from 27 finds no 47 and returns to 7. Left
// from 7 gives 7 + 37 / 20 * 20 = 27.
int Moved(Key key, int selected, int count) {
  const int rows = kLayout.rows;
  const int row = selected % rows;
  switch (key) {
    case Key::Up: return row > 0 ? selected - 1 : selected;
    case Key::Down: return selected + 1 < count ? selected - row + (row + 1) % rows : selected;
    case Key::Right: return selected + rows < count ? selected + rows : row;
    // Round to the last column that reaches down to this row.
    case Key::Left: return selected >= rows ? selected - rows : row + (count - 1 - row) / rows * rows;
    case Key::Home: return 0;
    case Key::End: return count - 1;
    default: return selected;
  }
}

void Describe(Machine& m, const ListedExercise& listed) {
  ClearRect(m, FullRows(25, 25), kCyan);
  m.screen.Print({25, 2}, listed.file);
  m.screen.NextZone();
  // The cursor's own column is still free, hence the + 1 in the width left.
  m.screen.Print(Left("=  " + listed.description, kLineWidth + 1 - m.screen.Cursor().col));
}

}  // namespace

std::optional<ListedExercise> ChooseExercise(Machine& m, const NoticeLook& look, const ExerciseList& exercises) {
  if (exercises.empty()) {
    ShowWarning(m, look, {"Il n'y a aucun exercice."});
    return std::nullopt;
  }
  ShowPage(
      m, {Cleared{kRedInk}, " RECHERCHE D'UN EXERCICE:", kYellowInk, Unended{" Sélectionnez l'exercice voulu:"_cp},
          kWhiteInk, "  Touches -->, <--, Home, End, Enter, Esc "});
  const auto paint = [&](int item, bool highlighted) {
    if (highlighted) Describe(m, exercises[item]);
    m.screen.Print(kLayout.Place(item), highlighted ? Ink{kBlack, kGrey} : kWhiteInk, exercises[item].file);
  };
  const Choice choice = ChooseInList(m, Count(exercises), {.characters_as_scan_codes = true}, 0, paint,
                                     [&](Key key, int item) { return Step{Moved(key, item, Count(exercises))}; });
  return choice.Confirmed() ? std::optional(exercises[choice.item]) : std::nullopt;
}

}  // namespace preau::spelling
