#include "toolkit/window/key_buffer.h"

#include <array>
#include <utility>

#include "toolkit/platform/cp437.h"

namespace preau {
namespace {

// A key held down during a long pause must not go on acting long after it is released.
constexpr std::size_t kMostKeys = 32;

struct NamedKey {
  Key key;
  SDL_Keycode code;
  SDL_Keycode without_num_lock = SDLK_UNKNOWN;
};

constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {Key::Enter, SDLK_RETURN},
    {Key::Enter, SDLK_KP_ENTER},
    {Key::Escape, SDLK_ESCAPE},
    {Key::Backspace, SDLK_BACKSPACE},
    {Key::Tab, SDLK_TAB},
    {Key::PrintScreen, SDLK_PRINTSCREEN},
    {Key::Home, SDLK_HOME, SDLK_KP_7},
    {Key::Up, SDLK_UP, SDLK_KP_8},
    {Key::PageUp, SDLK_PAGEUP, SDLK_KP_9},
    {Key::Left, SDLK_LEFT, SDLK_KP_4},
    {Key::Right, SDLK_RIGHT, SDLK_KP_6},
    {Key::End, SDLK_END, SDLK_KP_1},
    {Key::Down, SDLK_DOWN, SDLK_KP_2},
    {Key::PageDown, SDLK_PAGEDOWN, SDLK_KP_3},
    {Key::Delete, SDLK_DELETE, SDLK_KP_PERIOD},
});

std::optional<Key> NameOf(const SDL_Keysym& pressed) {
  const SDL_Keycode code = pressed.sym;
  if (code == SDLK_UNKNOWN) return std::nullopt;
  if (code == SDLK_p && (pressed.mod & KMOD_CTRL) != 0) return Key::PrintScreen;
  if (code >= SDLK_F1 && code <= SDLK_F10) return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
  const bool digits = (pressed.mod & (KMOD_NUM | KMOD_SHIFT)) != 0;
  for (const NamedKey& named : kNamedKeys) {
    if (code == named.code || (code == named.without_num_lock && !digits)) return named.key;
  }
  return std::nullopt;
}

// Whatever the layout, the keys of the digit row above the letters have their digit printed on them.
std::optional<char> DigitOnKey(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return static_cast<char>('1' + code - SDL_SCANCODE_1);
  if (code == SDL_SCANCODE_0) return '0';
  return std::nullopt;
}

// The screen lacks most accented capitals. With Caps Lock the others are made small too, so that a name is the
// same with and without it.
std::optional<char> CharacterFor(char32_t typed, bool caps_lock) {
  const std::optional<char> character = cp437::Encode(typed);
  const bool accented_capital = typed >= U'À' && typed <= U'Ý' && typed != U'×';
  return accented_capital && (caps_lock || !character) ? cp437::Encode(typed - U'À' + U'à') : character;
}

}  // namespace

void KeyBuffer::Serve(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN) {
    decimal_key_down_ = event.key.keysym.scancode == SDL_SCANCODE_KP_PERIOD;
    digit_down_ = DigitOnKey(event.key.keysym.scancode);
    caps_lock_ = (event.key.keysym.mod & KMOD_CAPS) != 0;
    const std::optional<Key> key = NameOf(event.key.keysym);
    // Held down, the screen-copy key would empty the paper tray.
    if (key == Key::PrintScreen) {
      if (event.key.repeat == 0) ++copies_;
    } else if (key) {
      Add(*key);
    }
  } else if (event.type == SDL_TEXTINPUT) {
    for (std::string_view text = event.text.text; !text.empty();) {
      const std::optional<char> character = CharacterFor(cp437::TakeCharacter(text), caps_lock_);
      // Some French layouts put a comma on the keypad's decimal key.
      if (character && IsPrintable(KeyOf(*character))) {
        Add(KeyOf(decimal_key_down_ ? '.' : *character), std::exchange(digit_down_, std::nullopt));
      }
    }
  }
}

std::optional<Key> KeyBuffer::Take() {
  if (keys_.empty()) return std::nullopt;
  const auto [key, digit] = keys_.front();
  keys_.pop_front();
  last_digit_ = digit;
  return key;
}

bool KeyBuffer::TakeCopy() {
  if (copies_ == 0) return false;
  --copies_;
  return true;
}

void KeyBuffer::Add(Key key, std::optional<char> digit) {
  if (keys_.size() < kMostKeys) keys_.push_back({key, digit});
}

}  // namespace preau
