#pragma once

#include "toolkit/platform/clock.h"

namespace preau {

class Speaker {
 public:
  static constexpr double kBeepHertz = 800;

  Speaker(Host& host, Clock& clock) : host_(host), clock_(clock) {}

  void Beep() { Tone(kBeepHertz, 4 * kTick); }

  /// Takes its time, heard or not.
  void Tone(double hertz, Seconds length) {
    StartTone(hertz, length);
    clock_.Wait(length);
  }

  /// Sounds while the program goes on. From 20,000 Hz up there is nothing to hear.
  void StartTone(double hertz, Seconds length) {
    if (hertz > 0 && hertz < 20000 && length > 0s) host_.StartTone(hertz, length);
  }

 private:
  Host& host_;
  Clock& clock_;
};

}  // namespace preau
