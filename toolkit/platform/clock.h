#pragma once

#include <string>

#include "toolkit/platform/host.h"

namespace preau {

/// The step of the clock: the unit of tones and of the draws made while waiting.
inline constexpr Seconds kTick{1 / 18.2};

class Clock {
 public:
  Clock(Host& host, const Display& display) : host_(host), display_(display) {}

  /// Monotonic: only differences mean something, and midnight changes nothing.
  [[nodiscard]] Seconds Now() const { return host_.Now(); }
  /// Shows what was drawn, then lets the time pass. Keys pressed meanwhile stay waiting.
  void Wait(Seconds length);

  /// Month, day and four-digit year joined by hyphens.
  [[nodiscard]] std::string Date() const { return Formatted("%m-%d-%Y"); }
  /// The local time through a `strftime` format.
  [[nodiscard]] std::string Formatted(const char* format) const;

 private:
  Host& host_;
  const Display& display_;
};

}  // namespace preau
