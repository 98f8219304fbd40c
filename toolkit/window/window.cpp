#include "toolkit/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>

#include "toolkit/platform/system.h"
#include "toolkit/window/key_buffer.h"
#include "toolkit/window/sound.h"
#include "toolkit/window/view.h"

namespace preau {
namespace {

constexpr Seconds kHalfBlink = 0.4s;
constexpr Seconds kLongestSleep = 1h;
// How often the printer's answer is looked for, while a job has none.
constexpr Seconds kPrinterPatience = 0.2s;

class WindowHost final : public Host {
 public:
  explicit WindowHost(std::string_view name)
      : name_(name), printer_(name_), view_("Préau - " + Upper(name)) {}  // UTF-8

  Seconds Now() override { return std::chrono::steady_clock::now().time_since_epoch(); }

  std::tm LocalTime() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
  }

  void Sleep(const Display& display, Seconds until) override {
    do {
      ShowAndServe(display, HasErrand() ? Now() : until);
    } while (Now() < until && !HasErrand());
  }

  std::optional<Key> AwaitKey(const Display& display, std::optional<Seconds> deadline) override {
    const auto ready = [&] { return !keys_.Empty() || HasErrand(); };
    do {
      ShowAndServe(display, ready() ? Now() : deadline.value_or(Now() + kLongestSleep));
    } while (!ready() && (!deadline || Now() < *deadline));
    return HasErrand() ? std::nullopt : keys_.Take();
  }

  std::optional<Key> TakeKey() override {
    ServeEvents(0s);
    return keys_.Take();
  }

  std::optional<char> DigitOfLastKey() override { return keys_.DigitOfLastKey(); }

  std::optional<Errand> TakeErrand() override {
    if (keys_.TakeCopy()) return Errand{Errand::Kind::CopyScreen};
    if (answers_.empty()) return std::nullopt;
    Errand answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
  }

  void StartTone(double hertz, Seconds length) override {
    // Once: the program goes on without sound.
    if (!sound_.Play(hertz, length, Now()) && !said_no_sound_) {
      said_no_sound_ = true;
      ReportUtf8("pas de son : " + sound_.WhyMissing(), {});
    }
  }

  std::uint64_t FirstSeed() override { return 0; }
  std::uint64_t ClockSeed() override { return std::chrono::system_clock::now().time_since_epoch().count(); }

  void Spool(const std::string& path) override {
    if (!printer_.Send(path)) {
      answers_.push_back({Errand::Kind::JobRefused, std::filesystem::path(path).filename(),
                          "les commandes d'impression ne démarrent pas", name_});  // UTF-8
    }
  }
  std::vector<std::string> Diskettes() override { return FindDiskettes(); }
  void Report(std::string_view text) override { ReportOnErrorOutput(name_, text); }
  void ReportUtf8(std::string_view text, std::string_view program) override {
    std::fputs(((program.empty() ? name_ : std::string(program)) + ": " + std::string(text) + '\n').c_str(),
               stderr);
  }

  /// The successor takes the window's shape, and the print system's answers still to come.
  void LeaveToSuccessor() {
    view_.LeaveShapeToSuccessor();
    printer_.PassOn();
  }

 private:
  // Sleeps until `until`, or until there is something to do: an event, a blink, the sound device to close, a look
  // at whether the printer has answered.
  void ShowAndServe(const Display& display, Seconds until) {
    const Seconds now = Now();
    const double halves = std::floor(now / kHalfBlink);
    view_.Show(display, std::fmod(halves, 2) == 0 ? Blink::On : Blink::Off);
    if (Blinks(display)) until = std::min(until, (halves + 1) * kHalfBlink);
    if (const std::optional<Seconds> closing = sound_.CloseIfIdle(now)) until = std::min(until, *closing);
    if (printer_.Waiting()) until = std::min(until, now + kPrinterPatience);
    ServeEvents(until - Now());
    for (Errand& answer : printer_.TakeAnswers()) answers_.push_back(std::move(answer));
  }

  [[nodiscard]] bool HasErrand() const { return keys_.CopyWanted() || !answers_.empty(); }

  void ServeEvents(Seconds patience) {
    SDL_Event event;
    const int milliseconds = static_cast<int>(std::ceil(std::max(patience, Seconds{}) / 1ms));
    for (int got = SDL_WaitEventTimeout(&event, milliseconds); got != 0; got = SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) closed_ = true;
      if (!view_.Serve(event)) keys_.Serve(event);
    }
    if (closed_) throw Closed{};
  }

  std::string name_;
  // First: the answers that the program before this one left are taken over before anything else starts.
  PrintQueue printer_;
  View view_;
  KeyBuffer keys_;
  Sound sound_;
  std::deque<Errand> answers_;
  bool closed_ = false;
  bool said_no_sound_ = false;
};

}  // namespace

int RunInWindow(std::string_view name, const Program& program) {
  try {
    WindowHost host(name);
    Machine machine(host, ".");
    // The window is never closed by SDL: it goes with the process. SDL 2.26 may still have a wake-up call on its
    // way to it, and on a busy computer Xlib then ends the process before its successor has started.
    const StartedBy started_by = Predecessor() == "depart" ? StartedBy::Launcher : StartedBy::Hand;
    const Ending ending = RunProgram(
        machine,
        [&](Machine& m) {
          if (const Ending own = program(m); own != Ending::HandOver) return own;
          host.LeaveToSuccessor();
          HandOver(name, m.successor);
        },
        started_by);
    // Only a program that had to stop comes back here to go to the launcher.
    if (ending == Ending::HandOver) {
      host.LeaveToSuccessor();
      HandOver(name, machine.successor);
    }
    std::_Exit(ending == Ending::Quit ? EXIT_SUCCESS : EXIT_FAILURE);
  } catch (const RunFailure& failure) {
    ReportOnErrorOutput(name, failure.what());
  }
  return EXIT_FAILURE;
}

}  // namespace preau
