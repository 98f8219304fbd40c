#include "toolkit/platform/clock.h"

#include <array>

namespace preau {

void Clock::Wait(Seconds length) {
  if (length > 0s) host_.Sleep(display_, Now() + length);
}

std::string Clock::Formatted(const char* format) const {
  const std::tm time = host_.LocalTime();
  std::array<char, 64> text{};
  return {text.data(), std::strftime(text.data(), text.size(), format, &time)};
}

}  // namespace preau
