#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace preau {

/// The run-time failure: it travels to the program's main loop. Its text is French, in CP437.
class RunFailure : public std::runtime_error {
 public:
  /// `subject` is the file or the device at fault.
  RunFailure(std::string_view subject, std::string_view cause)
      : std::runtime_error(std::string(subject) + " : " + std::string(cause)) {}
};

/// The run-time failure of a file that could not be written.
class SaveFailure : public RunFailure {
 public:
  explicit SaveFailure(const RunFailure& failure) : RunFailure(failure) {}
};

/// The run-time failure of a job that could not be printed.
class PrintFailure : public RunFailure {
 public:
  explicit PrintFailure(const RunFailure& failure) : RunFailure(failure) {}
};

}  // namespace preau
