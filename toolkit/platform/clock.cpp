#include "toolkit/platform/clock.h"

#include <array>

#include "toolkit/platform/keyboard.h"

namespace preau {

std::string Formatted(const std::tm& time, const char* format) {
  std::array<char, 64> text{};
  return {text.data(), std::strftime(text.data(), text.size(), format, &time)};
}

// A pause is the keyboard's: the screen-copy key is served during it too.
void Clock::Wait(Seconds length) {
  if (length > 0s) keyboard_.Sleep(Now() + length);
}

}  // namespace preau
