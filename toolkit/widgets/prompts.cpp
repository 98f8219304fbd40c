#include "toolkit/widgets/prompts.h"

namespace preau {

Key AwaitPrompt(Machine& m, const KeyPrompt& prompt) {
  m.screen.Print(prompt.at, prompt.ink, prompt.text);
  const Key key = m.keyboard.Wait(prompt.stir);
  m.screen.Print(prompt.at, prompt.erasing_ink, Blanks(prompt.erased));
  return key;
}

void PauseForKey(Machine& m, std::string_view text) {
  m.screen.Print({25, 1}, text);
  Key key = m.keyboard.Wait();
  while (key == Key::Enter) key = m.keyboard.Wait();
  if (IsPrintable(key)) m.screen.Print(std::string{CharacterOf(key)});
}

Key AwaitOneOf(Machine& m, std::initializer_list<Key> keys) {
  while (true) {
    const Key pressed = m.keyboard.Wait();
    const Key key = IsPrintable(pressed) ? KeyOf(Upper(CharacterOf(pressed))) : pressed;
    if (IndexOf(keys, key)) return key;
    // On a French keyboard the key of 1 gives « & »: a digit asked for is read by the key's place.
    if (const Key digit = KeyOf(m.keyboard.AsDigit(pressed)); IsDigit(CharacterOf(digit)) && IndexOf(keys, digit)) {
      return digit;
    }
  }
}

}  // namespace preau
