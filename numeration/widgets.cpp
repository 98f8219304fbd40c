/*
 * Fits the toolkit's letter-key menu, column chooser, line editor and flashing word to this
 * program's keys, colours and timing.
 */
#include "numeration/widgets.h"

#include "numeration/decimal.h"
#include "toolkit/widgets/big_words.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/menu.h"

namespace preau::numeration {

Choice MDEROUL(Machine& m, const Items& items, Cell first, Ink ink, Tags tags, int selected) {
  const TextMenu menu{.items = items,
                      .origin = first.Down(-1),
                      .ink = ink,
                      .tags = tags == Tags::Shown,
                      .keys = {.last_function_key = 0, .polling = {.dropped_each_wait = 2, .stir = Stir::Yes}}};
  const auto [cols, rows] = MenuFrame(menu);
  // Without tags both edges move two columns left, so the frame keeps its width. Tagged or not, it
  // is one column wider on the right than what MenuFrame gives.
  const int shift = menu.tags ? 0 : -2;
  const Area frame{Cols{cols.left + shift, cols.right + 1 + shift}, rows};
  // Blanking covers the whole frame, so it has to come before the border and the items.
  EFFACE(m, frame, ink.bg);
  BOX1(m, frame, ink);
  return RunTextMenu(m, menu, selected);
}

Choice FDEROUL(Machine& m, const Items& items) {
  // Yellow letters would reverse to cyan on brown: the teacher could not read which name is about to be deleted.
  return UntilEnterOrEscape(0, [&](int selected) {
    return preau::FDEROUL(m, items, {kBlack, kCyan}, selected, Moves::Reported, Stir::Yes);
  });
}

Answer PRISEREP(Machine& m) {
  return EditAnswer(m, {.longest = Decimal::kMostDigits, .accepted = "0123456789./ ", .stir = Stir::Yes});
}

void OUI(Machine& m, Cell at, Colour background) {
  FlashWord(m, {.lines = kBigYes, .erased_width = 14, .shown = 0.75s}, at, {kGrey, background}, kBlack);
}

}  // namespace preau::numeration
