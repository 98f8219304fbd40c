// The computer around the suite: for the hosts and the launcher, never for a program.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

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

/// False when there is a default printer and the job is refused.
bool SendToDefaultPrinter(const std::string& path);

/// The folder $PREAU_DISQUETTE, or else the removable volumes that the desktop has mounted.
std::vector<std::string> FindDiskettes();
/// The removable volumes in a table laid out like /proc/mounts, given a folder laid out like /sys/class/block.
std::vector<std::string> RemovableVolumes(std::istream& mounts, const std::filesystem::path& block_devices);

/// The text is CP437.
void ReportOnErrorOutput(std::string_view program, std::string_view text);

}  // namespace preau
