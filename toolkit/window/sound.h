#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "toolkit/platform/host.h"

namespace preau {

/// Square waves. The device is open only around the times when there is something to play, since an open one
/// keeps the processor busy; without one, nothing is heard and nothing else changes.
class Sound {
 public:
  /// False when there is no sound device.
  bool Play(double hertz, Seconds length, Seconds now);
  /// What the sound system said when no device could be opened.
  [[nodiscard]] const std::string& WhyMissing() const { return why_missing_; }

  /// Closes a device that has been silent for a while. Gives the time to ask again, if it stays open.
  std::optional<Seconds> CloseIfIdle(Seconds now);

 private:
  bool Open();

  SDL_AudioDeviceID device_ = 0;
  bool missing_ = false;
  std::string why_missing_;
  Seconds silent_from_{};
};

}  // namespace preau
