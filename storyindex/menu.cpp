/*
 * Runs the vertical menus of the graphics screen and the wait for a key. Both forms of MenuSelect
 * share one painter and one key loop; the shorter one only supplies the usual key steps.
 */
#include "storyindex/menu.h"

#include "toolkit/widgets/prompts.h"

namespace preau::storyindex {

Choice MenuSelect(Machine& m, const Menu& menu, int selected, const Navigator& navigate) {
  const auto paint = [&](int item, bool highlighted) {
    const Cell at = menu.origin.Down(menu.step * (item + 1));
    m.screen.Print(at, {highlighted ? menu.highlight : menu.colour}, menu.items[item]);
    // A black box rubs out the highlight when the selection moves on.
    m.draw.Box({PixelOf(at) + Point{-1, -1}, PixelOf(at.Down(1).Right(menu.width))},
               highlighted ? menu.highlight : kBlack);
  };
  for (int item = 0; item < Count(menu.items); ++item) {
    // A heading may stand on the row of an empty item.
    if (!menu.items[item].empty()) paint(item, false);
  }
  const Choice choice = Choose(m, kMenuKeys.polling, selected, paint, navigate);
  paint(choice.item, true);
  // After Enter, keys still waiting are dropped so that they do not answer the next screen.
  if (choice.Confirmed()) m.keyboard.Drop();
  return choice;
}

Choice MenuSelect(Machine& m, const Menu& menu, int selected) {
  return MenuSelect(m, menu, selected,
                    [&](Key key, int item) { return MenuStep(kMenuKeys, menu.items, key, item); });
}

void PressAnyKey(Machine& m, Cell at, Colour colour) {
  const Ink ink{colour};
  AwaitPrompt(
      m, {.at = at, .ink = ink, .text = "Pour continuer, pressez une touche.", .erased = 0, .erasing_ink = ink});
}

}  // namespace preau::storyindex
