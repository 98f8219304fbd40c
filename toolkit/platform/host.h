#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/display.h"
#include "toolkit/platform/key.h"

namespace preau {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;  // NOLINT(google-build-using-namespace): durations read as `0.5s`.

/// Thrown by a host's waits when the window is closed. Only `RunProgram` catches it.
struct Closed {};

/// The program that takes this one's place, and the folder that it works on (empty: the same).
struct Successor {
  std::string executable = "depart";
  std::string folder;
};

/// Who started a program. One that must stop goes back to the launcher that started it.
enum class StartedBy { Hand, Launcher };

/// What the platform serves by itself the moment it comes, whatever the program is doing: the screen-copy key,
/// or the print system's answer to a job, which may come after a hand-over, to the program that runs then.
struct Errand {
  /// A job that the print system did not answer in time is withdrawn.
  enum class Kind { CopyScreen, JobRefused, JobUnanswered };
  Kind kind = Kind::CopyScreen;
  /// The job's file name, in its folder of printouts.
  std::string job{};
  /// What the print system said of a refusal, if anything.
  std::string reason{};
  /// The program that printed the job, when the host knows it: its answer may come after a hand-over.
  std::string program{};
};

/// All that the platform needs from the outside world. Paths are the system's own, not CP437.
class Host {
 public:
  virtual ~Host() = default;

  /// Monotonic, from an arbitrary origin.
  virtual Seconds Now() = 0;
  virtual std::tm LocalTime() = 0;

  /// Shows the display and sleeps until then, or until there is an errand. Keys pressed meanwhile stay in the
  /// buffer.
  virtual void Sleep(const Display& display, Seconds until) = 0;
  /// Shows the display and sleeps until there is a key to take, an errand, or the deadline.
  virtual std::optional<Key> AwaitKey(const Display& display, std::optional<Seconds> deadline) = 0;
  /// Takes a key that is already in the buffer. The screen-copy key never comes this way: it is an errand.
  virtual std::optional<Key> TakeKey() = 0;
  /// The digit printed on the key that gave the key last taken, when that key is on the row of digits above the
  /// letters: without Shift, a French keyboard gives « é » on the key of 2.
  virtual std::optional<char> DigitOfLastKey() = 0;
  /// Each errand once.
  virtual std::optional<Errand> TakeErrand() = 0;

  /// Starts a square wave and returns at once.
  virtual void StartTone(double hertz, Seconds length) = 0;

  /// Where the generator starts, and where it restarts for a program that asks to differ at each run.
  virtual std::uint64_t FirstSeed() = 0;
  virtual std::uint64_t ClockSeed() = 0;

  /// Hands a saved job to the default printer, if there is one, and returns at once, however long the printer
  /// takes. A refusal, or the print system's silence, comes later, as an errand.
  virtual void Spool(const std::string& path) = 0;
  /// The folders that could be the pupil's diskette.
  virtual std::vector<std::string> Diskettes() = 0;

  /// Tells whoever looks after the computer what went wrong. The text is CP437.
  virtual void Report(std::string_view text) = 0;
  /// The same for a text in UTF-8, which holds words from outside: the print system's, say. The line names
  /// `program`, or this one when it is empty: the answer to a printout names the program that printed it.
  virtual void ReportUtf8(std::string_view text, std::string_view program) = 0;
};

}  // namespace preau
