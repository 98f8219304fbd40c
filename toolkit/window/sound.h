#pragma once

#include <SDL.h>

#include <optional>

#include "toolkit/platform/host.h"

namespace preau {

/// Square waves. The device is open only around the times when there is something to play, since an open one
/// keeps the processor busy; without one, nothing is heard and nothing else changes.
class Sound {
 public:
  void Play(double hertz, Seconds length, Seconds now);

  /// Closes a device that has been silent for a while. Gives the time to ask again, if it stays open.
  std::optional<Seconds> CloseIfIdle(Seconds now);

 private:
  bool Open();

  SDL_AudioDeviceID device_ = 0;
  bool missing_ = false;
  Seconds silent_from_{};
};

}  // namespace preau
