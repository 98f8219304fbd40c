/*
 * Edits a short text at the cursor, keeping the string and the characters on the screen in step.
 * Each key is waited for with the caret shown, perhaps turned into a digit, then tested as an
 * ending, an erasure or an accepted character, in that order. `ReadLine` and `ReadNumber` are
 * built on that loop with stricter rules, and erase the echoed text themselves when it is not to
 * stand.
 */
#include "toolkit/widgets/editor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace preau {
namespace {

constexpr EditorRules LineRules(int longest, std::string_view accepted = {}) {
  return {.longest = longest, .accepted = accepted, .last_function_key = 0, .dropped_on_entry = 0};
}

// The caret is hidden again by its destructor on return, so it is never shown while the text is
// being changed.
Key WaitAtCaret(Machine& m, const std::function<Key()>& next_key) {
  const Caret caret(m);
  return next_key();
}

// Going left, printing a blank and going left again leaves the cursor where the erased character
// stood.
void Erase(Machine& m, int count) {
  for (int i = 0; i < count; ++i) m.screen.Print(std::string{kCursorLeft, ' ', kCursorLeft});
}

bool Ends(const EditorRules& rules, Key key) {
  const int function = FunctionNumber(key);
  return key == Key::Enter || (key == Key::Escape && rules.escape_ends) ||
         (function > 0 && function <= rules.last_function_key);
}

bool Erases(const EditorRules& rules, Key key) {
  return key == Key::Backspace || (rules.left_erases && (key == Key::Left || key == Key::Delete));
}

bool Accepts(const EditorRules& rules, Key key) {
  return IsPrintable(key) && (rules.accepted.empty() || Contains(rules.accepted, CharacterOf(key)));
}

// A field that takes digits and no letter reads the digit row by the keys' places: on a French keyboard the key
// of 4 gives « ' » without Shift, and the key of 6 a minus sign, which then comes from the keypad.
Key ByPlace(Machine& m, const EditorRules& rules, Key key) {
  const bool numbers = Contains(rules.accepted, '0') && std::ranges::none_of(rules.accepted, [](char c) {
                         return IsCapital(c) || IsSmallLetter(c);
                       });
  // This speaks of the key last taken, so it must be asked after the wait and before the next one.
  const std::optional<char> digit = m.keyboard.DigitOfLastKey();
  // A sign that the field takes stays itself, but for AZERTY's minus on the key of 6.
  return numbers && digit && (!Accepts(rules, key) || CharacterOf(key) == '-') ? KeyOf(*digit) : key;
}

}  // namespace

Answer EditAnswer(Machine& m, const EditorRules& rules, std::string started) {
  const auto next_key = [&] { return m.keyboard.Wait(rules.stir); };
  return EditAnswer(m, rules, next_key, std::move(started));
}

Answer EditAnswer(Machine& m, const EditorRules& rules, const std::function<Key()>& next_key, std::string started) {
  std::string text = std::move(started);
  m.keyboard.Drop(rules.dropped_on_entry);
  while (true) {
    const Key key = ByPlace(m, rules, WaitAtCaret(m, next_key));
    if (Ends(rules, key)) return {key, text};
    const bool erases = Erases(rules, key);
    if (!erases && !Accepts(rules, key)) continue;
    const char character = rules.capitals ? Upper(CharacterOf(key)) : CharacterOf(key);
    // Returns before the limit is tested and before anything is printed or added to the text.
    if (!erases && rules.single_key) return {KeyOf(character), {character}};

    if (erases ? text.empty() : Length(text) >= rules.longest) {
      if (rules.beeps) m.speaker.Beep();
    } else if (erases) {
      text.pop_back();
      Erase(m, 1);
    } else {
      text += character;
      m.screen.Print(std::string{character});
    }
  }
}

std::string ReadLine(Machine& m, std::optional<int> longest) {
  // On a screen 80 wide, a cursor in column 11 allows 69 characters, which end in column 79 and
  // leave the last column free.
  auto [key, text] = EditAnswer(m, LineRules(longest.value_or(m.screen.Width() - m.screen.Cursor().col)));
  if (key == Key::Escape) Erase(m, Length(std::exchange(text, "")));
  m.screen.PrintLine();
  return text;
}

int ReadNumber(Machine& m, int lowest, int highest) {
  constexpr int kLongestNumber = 6;
  while (true) {
    const auto [key, text] = EditAnswer(m, LineRules(kLongestNumber, lowest < 0 ? "-0123456789" : "0123456789"));
    // Escape and an empty line give 0, which must still pass the limits: with a lowest of 1, the
    // number is asked again.
    const std::optional<double> number = key == Key::Escape || text.empty() ? 0 : ParseReal(text);
    if (number && *number == std::floor(*number) && *number >= lowest && *number <= highest) {
      m.screen.PrintLine();
      return static_cast<int>(*number);
    }
    Erase(m, Length(text));
  }
}

}  // namespace preau
