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
  /// The screen-copy key is not queued behind the others: it is served the moment it is pressed.
  [[nodiscard]] bool CopyWanted() const { return copies_ > 0; }
  bool TakeCopy();

 private:
  void Add(Key key);

  std::deque<Key> keys_;
  int copies_ = 0;
  bool decimal_key_down_ = false;
  bool caps_lock_ = false;
};

}  // namespace preau
