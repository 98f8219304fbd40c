#include "toolkit/platform/keyboard.h"

#include <utility>

namespace preau {

Key Keyboard::Wait(Stir stir) { return Await(std::nullopt, stir).value(); }

std::optional<Key> Keyboard::WaitUntil(Seconds deadline, Stir stir) { return Await(deadline, stir); }

std::optional<Key> Keyboard::TakePending() {
  if (unread_) return std::exchange(unread_, std::nullopt);
  std::optional<Key> key;
  while ((key = host_.TakeKey()) == Key::PrintScreen) copy_due_ = true;
  return key;
}

void Keyboard::Drop(int count) {
  for (int i = 0; i < count; ++i) TakePending();
}

void Keyboard::DropAll() {
  while (TakePending()) continue;
}

std::optional<Key> Keyboard::Await(std::optional<Seconds> deadline, Stir stir) {
  if (unread_) return std::exchange(unread_, std::nullopt);
  if (std::exchange(copy_due_, false)) printer_.CopyScreen(display_);
  const Seconds start = host_.Now();
  std::optional<Key> key;
  while ((key = host_.AwaitKey(display_, deadline)) == Key::PrintScreen) printer_.CopyScreen(display_);
  if (stir == Stir::Yes) random_.Skip(static_cast<std::uint64_t>((host_.Now() - start) / kTick));
  return key;
}

}  // namespace preau
