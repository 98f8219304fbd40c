#pragma once

#include <deque>
#include <optional>
#include <string>

#include "toolkit/platform/host.h"
#include "toolkit/platform/printer.h"
#include "toolkit/platform/random.h"
#include "toolkit/platform/text.h"

namespace preau {

/// Whether a wait draws one random number per clock tick, so that later draws differ from run to run.
enum class Stir { No, Yes };

/// Every wait shows the screen first and then sleeps, the clock's pauses included. The host's errands are served
/// here, the moment they come, and never reach a program: a screen copy is made of the screen as it is, and a copy
/// that fails or a job that the printer refuses is said on the bottom row for a moment, while the program goes on.
class Keyboard {
 public:
  Keyboard(Host& host, Display& display, Random& random, Printer& printer)
      : host_(host), display_(display), random_(random), printer_(printer) {}

  Key Wait(Stir stir = Stir::No);
  /// Nothing when the clock reaches the deadline first.
  std::optional<Key> WaitUntil(Seconds deadline, Stir stir = Stir::No);
  std::optional<Key> WaitFor(Seconds length, Stir stir = Stir::No) { return WaitUntil(host_.Now() + length, stir); }
  /// Takes no key: those pressed meanwhile stay in the buffer.
  void Sleep(Seconds until);

  /// Waits for a key, or for that long at most, and leaves the key for the next reader.
  void Pause() { Keep(Wait()); }
  void Pause(Seconds length) { Keep(WaitFor(length)); }

  /// The digit printed on the key that gave the key last returned, if it lies on the digit row. A field that takes
  /// only numbers reads that row by the keys' places, whatever the keyboard's layout.
  [[nodiscard]] std::optional<char> DigitOfLastKey() const { return last_digit_; }
  /// What the key last returned gives to a field of digits: its own character when that is a digit, or else the
  /// digit printed on its key, if it lies on the digit row; or else its own character.
  [[nodiscard]] char AsDigit(Key key) const {
    const char typed = CharacterOf(key);
    return IsDigit(typed) ? typed : last_digit_.value_or(typed);
  }

  /// A key typed ahead, if there is one. Never waits: do not loop on it.
  std::optional<Key> TakePending();
  /// Throws away up to `count` keys typed ahead.
  void Drop(int count = 1);
  void DropAll();

  /// What the person sees: the program's screen, with the line over it while there is one.
  [[nodiscard]] const Display& Shown() const { return line_ ? shown_ : display_; }

 private:
  std::optional<Key> Await(std::optional<Seconds> deadline, Stir stir);
  void Keep(std::optional<Key> key) {
    unread_ = key;
    unread_digit_ = last_digit_;
  }
  /// Serves the errands that have come, and takes the line away once its time is up.
  void ServeErrands();
  /// `program` printed the job that the news is of, when it is not this one.
  void Say(const PrintNews& news, std::string_view program = {});
  void ShowLine(std::string text);
  /// The screen to show: the program's, with the line over it while there is one.
  const Display& Look();
  /// How long the screen may stay as it is: until the deadline, or until the line goes.
  [[nodiscard]] Seconds Until(Seconds deadline) const { return line_ ? std::min(deadline, line_->end) : deadline; }

  Host& host_;
  Display& display_;
  Random& random_;
  Printer& printer_;
  std::optional<Key> Taken(std::optional<Key> key);

  std::optional<Key> unread_;
  std::optional<char> unread_digit_;
  std::optional<char> last_digit_;
  /// What the last screen copy or job came to, shown until then. The program's own screen never holds it.
  struct Line {
    std::string text;
    Seconds end;
  };
  std::optional<Line> line_;
  /// News that came while a line was shown: each gets its full time, one after the other, and news of the same
  /// cause that wait together are said on one row, so that none is hidden and none holds the row for long.
  struct Waiting {
    PrintNews news;
    int count = 1;
  };
  std::deque<Waiting> next_lines_;
  Display shown_;
};

}  // namespace preau
