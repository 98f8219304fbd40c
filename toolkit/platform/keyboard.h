#pragma once

#include <optional>
#include <string>

#include "toolkit/platform/host.h"
#include "toolkit/platform/printer.h"
#include "toolkit/platform/random.h"

namespace preau {

/// Whether a wait draws one random number per clock tick, so that later draws differ from run to run.
enum class Stir { No, Yes };

/// Every wait shows the screen first and then sleeps. The screen-copy key is served here and never
/// reaches a program: a copy that fails is said on the bottom row for a moment, and the program goes on.
class Keyboard {
 public:
  Keyboard(Host& host, Display& display, Random& random, Printer& printer)
      : host_(host), display_(display), random_(random), printer_(printer) {}

  Key Wait(Stir stir = Stir::No);
  /// Nothing when the clock reaches the deadline first.
  std::optional<Key> WaitUntil(Seconds deadline, Stir stir = Stir::No);
  std::optional<Key> WaitFor(Seconds length, Stir stir = Stir::No) { return WaitUntil(host_.Now() + length, stir); }

  /// Waits for a key, or for that long at most, and leaves the key for the next reader.
  void Pause() { unread_ = Wait(); }
  void Pause(Seconds length) { unread_ = WaitFor(length); }

  /// A key typed ahead, if there is one. Never waits: do not loop on it.
  std::optional<Key> TakePending();
  /// Throws away up to `count` keys typed ahead.
  void Drop(int count = 1);
  void DropAll();

 private:
  std::optional<Key> Await(std::optional<Seconds> deadline, Stir stir);
  void CopyScreen();
  /// Lays the notice of a failed copy over the bottom rows.
  void ShowCopyNotice();

  Host& host_;
  Display& display_;
  Random& random_;
  Printer& printer_;
  std::optional<Key> unread_;
  /// The screen-copy key was typed ahead: it waits until the screen is complete.
  bool copy_due_ = false;
  /// Why the last copy failed, shown during key waits until then. The program's own screen never holds it.
  struct CopyNotice {
    std::string text;
    Seconds end;
  };
  std::optional<CopyNotice> notice_;
};

}  // namespace preau
