/*
 * Fits the toolkit's menus, lists and prompts to the dictation program. The choosers handle the
 * arrows that have a rule of their own and leave the other keys to ColumnStep. The screen is drawn
 * over in place; ConfirmStop is the one that puts it back.
 */
#include "dictation/widgets.h"

#include "toolkit/widgets/page.h"

namespace preau::dictation {

void PauseForKey(Machine& m) {
  constexpr std::string_view kPrompt = " Appuie sur une touche.       ";
  preau::PauseForKey(m, kPrompt);
  // One blank more, for the echo of the key.
  m.screen.Print({25, 1}, Blanks(Length(kPrompt) + 1));
}

Choice MenuSelect(Machine& m, const Menu& menu, int selected) {
  return UntilEnterOrEscape(selected, [&](int item) {
    return RunPanelMenu(m, {menu.items, menu.first_item.Down(-1), menu.ink}, menu.frame, menu.frame_colour, item);
  });
}

Choice ChooseInColumns(Machine& m, const std::vector<ColouredItem>& items, Cell first_item, int pitch) {
  // Five items make 3 rows: 0 to 2 on the left, 3 and 4 on the right. An arrow pointing away from
  // the other column keeps the item.
  const int rows = (Count(items) + 1) / 2;
  ColumnList list{{}, {first_item, rows, pitch}, {}, {.dropped_each_wait = 2, .stir = Stir::Yes}};
  for (const ColouredItem& item : items) list.items.push_back(" " + item.text + " ");

  const auto paint = [&](int item, bool highlighted) {
    const Ink ink{items[item].colour};
    m.screen.Print(list.layout.Place(item), highlighted ? ink.Reversed() : ink, list.items[item]);
  };
  return ChooseInList(m, Count(items), list.polling, 0, paint, [&](Key key, int item) {
    const Key outwards = item < rows ? Key::Left : Key::Right;
    return key == outwards ? Step{item} : ColumnStep(list, key, item);
  });
}

Choice ChoosePupil(Machine& m, const Items& names) {
  constexpr int kRows = 20;
  const ColumnList list{names, {.first = {1, 1}, .rows = kRows, .pitch = 15}, {kGrey}, {.stir = Stir::Yes}};
  return ChooseInList(m, list, 0, [&](Key key, int item) {
    // Past the last column, Right returns to the same row of the first: with 21 names, item 20
    // goes to 0 and item 5 stays.
    if (key == Key::Right && item + kRows >= Count(names)) return Step{item % kRows};
    if (key == Key::Left && item < kRows) return Step{item};
    return ColumnStep(list, key, item);
  });
}

bool ConfirmStop(Machine& m) {
  const Display saved = m.screen.Copy();
  ShowPage(m, {Cleared{{kYellow, kBlue}}, Ink{kYellow, kRed}, Block{10, 22}, " Es-tu sûr de vouloir arrêter ? "_cp,
               "    1 = O U I     2 = N O N     "});
  const Key answer = AwaitOneOf(m, {KeyOf('1'), KeyOf('2')});
  m.screen.Restore(saved);
  return answer == KeyOf('1');
}

}  // namespace preau::dictation
