#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/platform/cp437.h"
#include "toolkit/platform/host.h"

namespace preau {

struct HostOptions {
  std::uint64_t seed = 1;
  std::vector<std::string> diskettes{};
  /// What the print system answers to each job, just after it is handed over.
  enum class Printer { Prints, Refuses, IsSilent } printer = Printer::Prints;
  /// What it says of a refusal.
  std::string printer_reason{};
  /// Keeping `HostLog::glimpses` is the slowest part of a long run.
  bool keeps_glimpses = true;
  StartedBy started_by = StartedBy::Hand;
};

struct HeardTone {
  double hertz;
  Seconds length;
};

struct HostLog {
  /// Since the program was last resumed: the rows on show during each pause, and the sounds.
  std::vector<std::vector<std::string>> glimpses;
  std::vector<HeardTone> tones;
  /// Since the start.
  std::vector<std::string> failures;
  /// Those that were said in UTF-8, as they were said.
  std::vector<std::string> reports_utf8;
  /// All of them in UTF-8, in turn, as the error output has them after the program's name.
  std::vector<std::string> error_output;
  std::vector<std::string> printed_paths;
  bool scrolled = false;
};

/// A host with no window and a virtual clock. The program runs on a thread of its own, but only while
/// its script waits for it, so the two never run at once.
class ScriptedHost final : public Host {
 public:
  enum class State { Waiting, Running, Ended };

  explicit ScriptedHost(HostOptions options) : options_(std::move(options)) {}
  /// Closes the window on a program that has not ended.
  void Close();
  ~ScriptedHost() override { Close(); }

  /// Runs `body` as the program, up to its first wait for a key.
  void Start(std::function<void()> body);
  /// The screen-copy key becomes an errand, as in a window. `digit` is the one printed on a key of the digit row.
  void Buffer(Key key, std::optional<char> digit = std::nullopt);
  /// Runs until the program waits for a key that is not there, for 30 seconds at most.
  void RunToNextWait();
  void RunFor(Seconds length);

  [[nodiscard]] State CurrentState() const { return state_; }
  [[nodiscard]] const HostLog& Log() const { return log_; }

  Seconds Now() override { return now_; }
  std::tm LocalTime() override;
  void Sleep(const Display& display, Seconds until) override;
  std::optional<Key> AwaitKey(const Display& display, std::optional<Seconds> deadline) override;
  std::optional<Key> TakeKey() override;
  std::optional<char> DigitOfLastKey() override { return last_digit_; }
  std::optional<Errand> TakeErrand() override;
  void StartTone(double hertz, Seconds length) override { log_.tones.push_back({hertz, length}); }
  std::uint64_t FirstSeed() override { return options_.seed; }
  std::uint64_t ClockSeed() override { return options_.seed; }
  void Spool(const std::string& path) override;
  std::vector<std::string> Diskettes() override { return options_.diskettes; }
  void Report(std::string_view text) override {
    log_.failures.emplace_back(text);
    log_.error_output.push_back(ToUtf8(text));
  }
  /// Kept in CP437 like the others; `reports_utf8` has it whole. Its jobs are all the program's own.
  void ReportUtf8(std::string_view text, std::string_view /*program*/) override {
    log_.failures.push_back(FromUtf8(text));
    log_.reports_utf8.emplace_back(text);
    log_.error_output.emplace_back(text);
  }

 private:
  void Resume(Seconds length, bool stops_at_key_wait);
  void Suspend(State state);
  void Reach(Seconds time);
  void GiveTurn(bool to_program);
  void AwaitTurn(bool as_program);

  HostOptions options_;
  HostLog log_;
  struct Pressed {
    Key key;
    std::optional<char> digit;
  };
  std::deque<Pressed> keys_;
  std::optional<char> last_digit_;
  std::deque<Errand> errands_;
  Seconds now_{};
  Seconds limit_{};
  bool stops_at_key_wait_ = true;
  bool closed_ = false;
  State state_ = State::Ended;

  std::mutex mutex_;
  std::condition_variable turn_changed_;
  bool programs_turn_ = false;
  std::thread thread_;
};

}  // namespace preau
