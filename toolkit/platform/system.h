// The computer around the suite: for the hosts and the launcher, never for a program.
#pragma once

#include <filesystem>
#include <istream>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"
#include "toolkit/platform/host.h"

namespace preau {

/// Empty when the variable is not set.
std::string Environment(const char* variable);

/// Where the executables' shipped files are, one folder each. It moves with the executables.
std::filesystem::path ShippedFolder();

/// Starts the successor in the place of this process. A successor that cannot start is a run-time failure.
[[noreturn]] void HandOver(std::string_view from, const Successor& successor);
/// The executable that handed over to this one, if any.
std::string Predecessor();

/// Jobs handed to the default printer. The printer commands run in a process of their own that outlives this
/// one: a print server that is slow to answer, or never answers, holds nothing up, and a program may end or hand
/// over while its last job is still being printed.
///
/// The print system has `patience` to take a job, or to say that there is no default printer. Past that, the job
/// is withdrawn and its silence is an answer.
class PrintQueue {
 public:
  static constexpr Seconds kPatience = 30s;

  /// Takes over the jobs that the program before this one in the process left with no answer. `program` names the
  /// lines that go to the error output when nobody is left to be told.
  explicit PrintQueue(std::string program, Seconds patience = kPatience);
  /// Returns at once. False when the commands cannot even be started.
  bool Send(const std::string& path);
  /// The refusals and silences that have come since the last call. Never waits.
  std::vector<Errand> TakeAnswers();
  /// Whether some job has not been answered yet.
  [[nodiscard]] bool Waiting() const { return !jobs_.empty(); }
  /// Leaves the jobs that have no answer yet to the program that takes this one's place in the process. They are
  /// still this queue's until then: when no program takes its place, their answers come here.
  void PassOn();

 private:
  struct Job {
    /// What the commands say of the job: nothing when it went to the printer, or when there is none.
    Descriptor answer;
    std::string said;
  };
  std::string program_;
  Seconds patience_;
  std::list<Job> jobs_;
};

/// The folder $PREAU_DISQUETTE, or else the removable volumes that the desktop has mounted.
std::vector<std::string> FindDiskettes();
/// The removable volumes in a table laid out like /proc/mounts, given a folder laid out like /sys/class/block.
std::vector<std::string> RemovableVolumes(std::istream& mounts, const std::filesystem::path& block_devices);

/// The text is CP437.
void ReportOnErrorOutput(std::string_view program, std::string_view text);

}  // namespace preau
