#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace preau {

/// The run-time failure: it travels to the program's main loop. Its text is French, in CP437.
class RunFailure : public std::runtime_error {
 public:
  /// `subject` is the file or the device at fault; empty when the cause names it.
  RunFailure(std::string_view subject, std::string_view cause)
      : std::runtime_error(subject.empty() ? std::string(cause)
                                           : std::string(subject) + " : " + std::string(cause)),
        cause_(cause) {}

  /// What went wrong, without the subject.
  [[nodiscard]] const std::string& Cause() const { return cause_; }

 private:
  std::string cause_;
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
