/*
 * Runs a key loop that keeps the selection itself, leaving the drawing to `paint` and the meaning
 * of keys to `navigate`.
 */
#include "toolkit/widgets/choice.h"

namespace preau {

Choice Choose(Machine& m, const Polling& polling, int selected, const Painter& paint, const Navigator& navigate) {
  const auto show = [&](bool highlighted) {
    if (selected != kNoItem) paint(selected, highlighted);
  };
  m.keyboard.Drop(polling.dropped_on_entry);
  show(true);
  while (true) {
    m.keyboard.Drop(polling.dropped_each_wait);
    Key key = m.keyboard.Wait(polling.stir);
    if (key == Key::Enter || key == Key::Escape) return {key, selected};
    if (polling.characters_as_scan_codes) key = AsScanCode(key);

    const Step step = navigate(key, selected);
    if (step.beeps) m.speaker.Beep();
    if (step.item == selected && !step.ends) continue;
    // `show` reads `selected` by reference, so the old item must lose its highlight before the new
    // one is stored.
    show(false);
    selected = step.item;
    if (step.ends) return {key, selected};
    show(true);
  }
}

}  // namespace preau
