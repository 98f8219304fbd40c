#include "toolkit/platform/keyboard.h"

#include <algorithm>
#include <utility>

#include "toolkit/platform/canvas.h"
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
  while (true) {
    if (notice_ && host_.Now() >= notice_->end) notice_.reset();
    std::optional<Seconds> until = deadline;
    std::optional<Display> under;
    if (notice_) {
      until = std::min(deadline.value_or(notice_->end), notice_->end);
      under = display_;
      ShowCopyNotice();
    }
    key = host_.AwaitKey(display_, until);
    if (under) display_ = std::move(*under);
    if (key == Key::PrintScreen) {
      CopyScreen();
    } else if (key || (deadline && host_.Now() >= *deadline)) {
      break;
    }
  }
  if (stir == Stir::Yes) random_.Skip(static_cast<std::uint64_t>((host_.Now() - start) / kTick));
  return key;
}

// The copy belongs to the keyboard, not to the program: whatever the program was doing goes on, keys and clock
// included, and only the person who pressed the key is told why, over the screen, for a moment.
void Keyboard::CopyScreen() {
  try {
    printer_.CopyScreen(display_);
    notice_.reset();
  } catch (const RunFailure& failure) {
    host_.Report(failure.what());
    host_.StartTone(Speaker::kBeepHertz, 4 * kTick);
    notice_ = {"Copie d'écran impossible : "_cp + failure.Cause(), host_.Now() + kNoticeLength};
  }
}

void Keyboard::ShowCopyNotice() {
  constexpr Ink kNoticeInk{kWhite, kRed};
  Screen screen(display_);
  std::vector<std::string> lines = Wrap(notice_->text, screen.Width() - 2);
  if (Count(lines) > screen.Height()) lines.resize(screen.Height());
  const int top = screen.Height() - Count(lines) + 1;
  for (int row = top; const std::string& line : lines) {
    screen.Print({row++, 1}, kNoticeInk, Left(" " + line + Blanks(screen.Width()), screen.Width()));
  }
  // A graphics screen draws characters on black: the band gets its colour afterwards.
  if (display_.IsGraphics()) {
    const auto band = display_.pixels.begin() + std::ptrdiff_t{kPixelWidth} * (top - 1) * display_.CellHeight();
    std::replace_if(
        band, display_.pixels.end(), [](Colour colour) { return colour != kNoticeInk.fg; }, kNoticeInk.bg);
  }
  if (display_.caret && display_.caret->row >= top) display_.caret.reset();
}

}  // namespace preau
