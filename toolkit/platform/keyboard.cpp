#include "toolkit/platform/keyboard.h"

#include <utility>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/screen.h"
#include "toolkit/platform/speaker.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

constexpr Seconds kNoticeLength = 4s;

}  // namespace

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
  if (std::exchange(copy_due_, false)) CopyScreen();
  const Seconds start = host_.Now();
  std::optional<Key> key;
  while ((key = host_.AwaitKey(display_, deadline)) == Key::PrintScreen) CopyScreen();
  if (stir == Stir::Yes) random_.Skip(static_cast<std::uint64_t>((host_.Now() - start) / kTick));
  return key;
}

// The copy belongs to the keyboard, not to the program: whatever the program was doing goes on, and only the
// person who pressed the key is told, over the screen as it stands.
void Keyboard::CopyScreen() {
  try {
    printer_.CopyScreen(display_);
  } catch (const RunFailure& failure) {
    host_.Report(failure.what());
    const Display shown = display_;
    Screen line(display_);
    const std::string text = std::string(" L'écran n'a pas pu être imprimé : "_cp) + failure.what();
    line.Print({line.Height(), 1}, {kWhite, kRed}, Left(text + Blanks(line.Width()), line.Width()));
    host_.StartTone(Speaker::kBeepHertz, 4 * kTick);
    host_.Sleep(display_, host_.Now() + kNoticeLength);
    display_ = shown;
  }
}

}  // namespace preau
