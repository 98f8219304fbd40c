#pragma once

#include <ctime>
#include <string>

#include "toolkit/platform/host.h"

namespace preau {

class Keyboard;

/// The step of the clock: the unit of tones and of the draws made while waiting.
inline constexpr Seconds kTick{1 / 18.2};

/// A time through a `strftime` format.
std::string Formatted(const std::tm& time, const char* format);

class Clock {
 public:
  Clock(Host& host, Keyboard& keyboard) : host_(host), keyboard_(keyboard) {}

  /// Monotonic: only differences mean something, and midnight changes nothing.
  [[nodiscard]] Seconds Now() const { return host_.Now(); }
  /// Shows what was drawn, then lets the time pass. Keys pressed meanwhile stay waiting.
  void Wait(Seconds length);

  /// Month, day and four-digit year joined by hyphens.
  [[nodiscard]] std::string Date() const { return Formatted("%m-%d-%Y"); }
  /// The local time through a `strftime` format.
  [[nodiscard]] std::string Formatted(const char* format) const {
    return preau::Formatted(host_.LocalTime(), format);
  }

 private:
  Host& host_;
  Keyboard& keyboard_;
};

}  // namespace preau
