/*
 * Puts the shared widgets in this program's colours and wording: a framed menu, the question
 * before giving up, a list in columns and the warning that a list is too long. The waiting for
 * keys is done here; the caller gets a choice or a number and decides what follows from it.
 */
#include "reconstitution/widgets.h"

namespace preau::reconstitution {

Choice MenuSelect(Machine& m, const TextMenu& menu, Frame style, int selected, Colour frame_colour) {
  return UntilEnterOrEscape(selected, [&](int item) { return RunPanelMenu(m, menu, style, frame_colour, item); });
}

bool ConfirmStop(Machine& m) {
  enum StopItem { kNo, kYes };
  const Display before = m.screen.Copy();
  ShowPage(m, {Block{19, 50}, Ink{kBlue, kGrey}, " Es-tu sûr(e) de vouloir "_cp, "       abandonner?       "});
  // Yellow, the other menus' frame, hardly shows on grey.
  const Choice choice = MenuSelect(m, {{"      N  O  N      ", "      O  U  I      "}, {21, 53}, {kBlack, kGrey}},
                                   Frame::Double, kNo, kRed);
  m.screen.Restore(before);
  // Escape gives no item and counts as no.
  return choice.ItemOr(kNo) == kYes;
}

int FitList(Machine& m, const ListShape& shape, int count) {
  const int capacity = shape.Capacity();
  if (count <= capacity) return count;
  ShowPage(
      m, {Cleared{kInk}, Block{5, 5},
          "ATTENTION, par manque de place, je ne pourrai afficher que" + Number(capacity) + std::string(shape.noun),
          " sur les" + Number(count) + "possibles."});
  m.speaker.Beep();
  m.keyboard.Wait();
  return capacity;
}

Choice ShowTitleList(Machine& m, const ListShape& shape, Items items, int selected) {
  // Cut to the width of a column, or a long item could run into the next one.
  for (std::string& item : items) item = Left(item, shape.width);
  // A typed letter can stand for a scan code: « H », 72, moves up.
  const ColumnList list{
      std::move(items), shape.layout, kInk, {.dropped_on_entry = 1, .characters_as_scan_codes = true}};
  return ChooseInList(m, list, selected, [&](Key key, int item) {
    return key == Key::F1 ? Step{.item = item, .ends = true} : ColumnStep(list, key, item);
  });
}

}  // namespace preau::reconstitution
