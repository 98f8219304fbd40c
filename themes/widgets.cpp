/*
 * Sets up the toolkit's menus, lists and big words in this program's style. The selection
 * functions run their menu again until a key they accept ends it, passing the item on so that the
 * selection is kept. The big words and the stop question copy the screen first and restore it
 * last.
 */
#include "themes/widgets.h"

#include "toolkit/widgets/big_words.h"
#include "toolkit/widgets/columns.h"

namespace preau::themes {
namespace {

constexpr std::array kTallYes = {kBigYes[0], kBigYes[1], kBigYes[1], kBigYes[1], kBigYes[1], kBigYes[3]};

}  // namespace

Choice MenuSelect(Machine& m, const Menu& menu, int selected) {
  constexpr MenuKeys kKeys{.polling = {.dropped_on_entry = 1, .stir = Stir::Yes}};
  // The toolkit is given the place one step above the first item: for row 7 and a step of 2, row
  // 5.
  return RunTextMenu(m, {menu.items, menu.first.Down(-menu.step), menu.ink, menu.step, menu.tags, kKeys}, selected);
}

Choice SelectOrLeave(Machine& m, const Menu& menu, int selected) {
  return UntilEnterOrEscape(selected, [&](int item) { return MenuSelect(m, menu, item); });
}

int SelectItem(Machine& m, const Menu& menu) {
  return UntilEnter(0, [&](int item) { return MenuSelect(m, menu, item); });
}

Choice ChooseInColumns(Machine& m, const Items& items) {
  // Two columns of 20 rows hold the 40 items, from screen columns 10 and 50.
  const ColumnList list{
      items, {.first = {3, 10}, .rows = 20, .pitch = 40}, kPlainInk, {.characters_as_scan_codes = true}};
  const Choice choice = ChooseInList(m, list, 0, [&](Key key, int item) { return ColumnStep(list, key, item); });
  m.screen.Print(list.layout.Place(choice.item), list.ink, items[choice.item]);
  return choice;
}

void ShowBigYes(Machine& m, Cell at) {
  const Display covered = m.screen.Copy();
  FlashWord(m, {kTallYes, Length(kTallYes.front())}, at, kGreenInk, kBlue);
  m.screen.Restore(covered);
}

void ShowBigNo(Machine& m, Cell at, Ink ink) {
  const Display covered = m.screen.Copy();
  NON(m, at, ink, kBlue);
  m.screen.Restore(covered);
}

bool ConfirmStop(Machine& m, Cell at) {
  constexpr Ink kInk{kBlack, kWhite};
  const Display covered = m.screen.Copy();
  ShowPage(m, {Blanked{{Cols{at.col, at.col + 21}, Rows{at.row - 1, at.row + 3}}, kInk}, Block{at.row, at.col},
               " Es-tu sûr de vouloir"_cp, " arrêter ? "_cp});
  // Refusing is selected at first, so Enter alone never stops the pupil.
  const bool stops = SelectItem(m, {{"  N O N  ", "  O U I  "}, at.Down(1).Right(12), kInk}) == 1;
  m.screen.Restore(covered);
  return stops;
}

}  // namespace preau::themes
