#pragma once

#include <SDL.h>

#include <deque>
#include <optional>

#include "toolkit/platform/key.h"

namespace preau {

/// Turns SDL's events into keys. Characters come from text input, which knows the layout and the dead keys;
/// only named keys come from key codes.
class KeyBuffer {
 public:
  void Serve(const SDL_Event& event);

  [[nodiscard]] bool Empty() const { return keys_.empty(); }
  std::optional<Key> Take();
  /// The digit printed on the key that gave the key last taken, if it lies on the digit row.
  [[nodiscard]] std::optional<char> DigitOfLastKey() const { return last_digit_; }
  /// The screen-copy key is not queued behind the others: it is served the moment it is pressed.
  [[nodiscard]] bool CopyWanted() const { return copies_ > 0; }
  bool TakeCopy();

 private:
  struct Pressed {
    Key key;
    std::optional<char> digit;
  };
  void Add(Key key, std::optional<char> digit = std::nullopt);

  std::deque<Pressed> keys_;
  std::optional<char> last_digit_;
  /// The digit row's key that is down, until its text comes.
  std::optional<char> digit_down_;
  int copies_ = 0;
  bool decimal_key_down_ = false;
  bool caps_lock_ = false;
};

}  // namespace preau
