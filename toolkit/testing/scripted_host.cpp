/*
 * Runs a program on a thread of its own against a simulated clock, so that long pauses take no
 * real time. Test and program take turns: `Resume` hands over the turn and blocks, and the program
 * hands it back from `Suspend` or at its end. This is why the queues, the clock and the log need
 * no lock of their own. `now_` moves only in the program's waits, up to the `limit_` that `Resume`
 * sets or a hair past it.
 */
#include "toolkit/testing/scripted_host.h"

#include <algorithm>
#include <filesystem>

namespace preau {
namespace {

// Simulated time, not real: a pause that would last longer stops here, with the state still
// `Running`.
constexpr Seconds kLongestRun = 30s;
// 15 September 2025, 9 o'clock.
constexpr std::time_t kFirstMorning = 1757926800;

}  // namespace

void ScriptedHost::Close() {
  closed_ = true;
  // The program wakes inside `Suspend`, which throws `Closed`. `body` must not let it escape,
  // since an exception that leaves a thread's function ends the process.
  RunToNextWait();
  if (thread_.joinable()) thread_.join();
}

void ScriptedHost::Start(std::function<void()> body) {
  state_ = State::Running;
  thread_ = std::thread([this, body = std::move(body)] {
    AwaitTurn(true);
    body();
    state_ = State::Ended;
    GiveTurn(false);
  });
  RunToNextWait();
}

void ScriptedHost::RunToNextWait() { Resume(kLongestRun, true); }

void ScriptedHost::RunFor(Seconds length) { Resume(length, false); }

std::tm ScriptedHost::LocalTime() {
  const std::time_t time = kFirstMorning + static_cast<std::time_t>(now_.count());
  std::tm local{};
  gmtime_r(&time, &local);
  return local;
}

void ScriptedHost::Buffer(Key key, std::optional<char> digit) {
  if (key == Key::PrintScreen) {
    errands_.push_back({Errand::Kind::CopyScreen});
  } else {
    keys_.push_back({key, digit});
  }
}

void ScriptedHost::Sleep(const Display& display, Seconds until) {
  log_.scrolled = log_.scrolled || display.scrolls > 0;
  if (options_.keeps_glimpses) log_.glimpses.push_back(display.VisibleRows());
  // Asleep until 5 s with a limit of 2 s, the program stops at 2; a further `RunFor(4s)` sets the
  // limit at 6, and the pause ends just after 5. A waiting errand cuts the pause short, without
  // moving the clock to `until`.
  while (until > limit_) {
    if (!errands_.empty()) return;
    now_ = std::max(now_, limit_);
    Suspend(State::Running);
  }
  if (errands_.empty()) Reach(until);
}

std::optional<Key> ScriptedHost::AwaitKey(const Display& display, std::optional<Seconds> deadline) {
  log_.scrolled = log_.scrolled || display.scrolls > 0;
  // As in a window, an errand comes before the keys typed ahead.
  while (errands_.empty() && keys_.empty()) {
    // When the run stops at a key wait, time stands still and only a deadline already reached
    // counts. At 10 s with a deadline of 12 s, `RunToNextWait` stops at once, but `RunFor(5s)`
    // goes on to 12 and gives no key.
    const Seconds reachable = stops_at_key_wait_ ? now_ : limit_;
    if (deadline && *deadline <= reachable && now_ <= limit_) {
      Reach(*deadline);
      return std::nullopt;
    }
    now_ = std::max(now_, reachable);
    Suspend(State::Waiting);
  }
  return errands_.empty() ? TakeKey() : std::nullopt;
}

std::optional<Key> ScriptedHost::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  const auto [key, digit] = keys_.front();
  keys_.pop_front();
  last_digit_ = digit;
  return key;
}

std::optional<Errand> ScriptedHost::TakeErrand() {
  if (errands_.empty()) return std::nullopt;
  Errand errand = std::move(errands_.front());
  errands_.pop_front();
  return errand;
}

void ScriptedHost::Spool(const std::string& path) {
  log_.printed_paths.push_back(path);
  const std::string job = std::filesystem::path(path).filename();
  if (options_.printer == HostOptions::Printer::Refuses) {
    errands_.push_back({Errand::Kind::JobRefused, job, options_.printer_reason});
  } else if (options_.printer == HostOptions::Printer::IsSilent) {
    errands_.push_back({Errand::Kind::JobUnanswered, job});
  }
}

void ScriptedHost::Resume(Seconds length, bool stops_at_key_wait) {
  if (state_ == State::Ended) return;
  log_.glimpses.clear();
  log_.tones.clear();
  limit_ = now_ + length;
  stops_at_key_wait_ = stops_at_key_wait;
  GiveTurn(true);
  AwaitTurn(false);
}

void ScriptedHost::Suspend(State state) {
  if (!closed_) {
    state_ = state;
    GiveTurn(false);
    AwaitTurn(true);
  }
  // Read again once the turn comes back, since `Close` may have set it meanwhile. From then on,
  // each further wait throws at once instead of handing over.
  if (closed_) throw Closed{};
}

// Like a real wait, this one ends a hair after its time: a program that compares the clock with its own sum
// of durations must find that the time has come, whatever the rounding.
void ScriptedHost::Reach(Seconds time) { now_ = std::max(now_, time) + 1us; }

void ScriptedHost::GiveTurn(bool to_program) {
  {
    const std::scoped_lock lock(mutex_);
    programs_turn_ = to_program;
  }
  turn_changed_.notify_one();
}

void ScriptedHost::AwaitTurn(bool as_program) {
  std::unique_lock lock(mutex_);
  // The condition is tested before sleeping, so a turn given before this wait begins is not
  // missed.
  turn_changed_.wait(lock, [&] { return programs_turn_ == as_program; });
}

}  // namespace preau
