// Real executables on a real X server that nobody sees, for the window tests and the benchmark.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform/host.h"

namespace preau {

/// A child process, ended on the way out.
class Process {
 public:
  /// `variables` are NAME=VALUE, on top of this process's own.
  explicit Process(std::vector<std::string> command, const std::string& folder = ".",
                   std::vector<std::string> variables = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  [[nodiscard]] pid_t Id() const { return id_; }
  /// Nothing while it runs.
  std::optional<int> ExitStatus();

 private:
  pid_t id_;
  std::optional<int> status_;
};

/// Keys by their place on the keyboard, as X numbers them: a name would hide a wrong layout.
enum class KeyPlace {
  Escape = 9,
  Digit2 = 11,  ///< On a French keyboard, e acute; with Shift, the digit.
  E = 26,
  P = 33,
  Circumflex = 34,
  Enter = 36,
  Control = 37,
  Shift = 50,
  Space = 65,
  CapsLock = 66,
  NumLock = 77,
  Keypad1 = 87,
  KeypadPoint = 91,
  KeypadEnter = 104,
  Up = 111,
  End = 115,
  Down = 116,
  PageDown = 117,
};

/// An Xvfb server with a French keyboard. Throws when it cannot be started.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  /// What a process needs in order to open its window here, and no sound.
  [[nodiscard]] std::vector<std::string> Variables() const;

  /// Presses the keys in order, then lets go of them.
  void Strike(const std::vector<KeyPlace>& together);

  /// The title of the window that takes the keys; empty when there is none.
  std::string FocusedTitle();
  /// Whether anything but black shows.
  bool ShowsSomething();
  /// The time from an action until pixels are drawn and something shows; nothing after a second with no drawing.
  std::optional<Seconds> TimeToPixels(const std::function<void()>& action);

 private:
  struct Connection;

  std::optional<Process> server_;
  std::string name_;
  std::unique_ptr<Connection> x_;
};

/// Checks the condition every `step` until it holds, or until patience runs out.
bool Eventually(const std::function<bool()>& condition, Seconds step = 20ms, Seconds patience = 60s);

/// The path of another executable of this build.
std::string BuiltExecutable(const std::string& name);

}  // namespace preau
