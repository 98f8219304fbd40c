#include "toolkit/platform/system.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/folder.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

constexpr const char* kPredecessorVariable = "PREAU_RETOUR";

std::filesystem::path ExecutablesFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// Runs a command, without a shell. Gives its output when it succeeds.
std::optional<std::string> OutputOf(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
  const Descriptor from_child(ends[0]);
  pid_t child = 0;
  {
    const Descriptor to_parent(ends[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_parent.Get(), STDOUT_FILENO);
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return std::nullopt;
  }
  std::string output;
  for (char byte = 0; read(from_child.Get(), &byte, 1) == 1;) output += byte;
  int status = 0;
  if (waitpid(child, &status, 0) != child || status != 0) return std::nullopt;
  return output;
}

// A desktop also mounts the computer's other partitions. The link to a device names the bus that it is on.
bool IsBuiltIn(const std::filesystem::path& device_link) {
  std::error_code ignored;
  const std::string place = '/' + std::filesystem::read_symlink(device_link, ignored).string();
  return !Contains(place, "/usb") &&
         (Contains(place, "/ata") || Contains(place, "/nvme") || Contains(place, "/virtio"));
}

// The table of mounts writes a blank as \040.
std::string Unescaped(std::string path) {
  for (std::size_t at = 0; (at = path.find('\\', at)) != std::string::npos; ++at) {
    path.replace(at, 4, 1, static_cast<char>(std::strtol(path.substr(at + 1, 3).c_str(), nullptr, 8)));
  }
  return path;
}

}  // namespace

std::string Environment(const char* variable) {
  const char* const value = std::getenv(variable);
  return value != nullptr ? value : "";
}

std::filesystem::path ShippedFolder() { return ExecutablesFolder().parent_path() / "share" / "preau"; }

void HandOver(std::string_view from, const Successor& successor) {
  // Folders given relative to the first current folder must outlive the change of folder.
  for (const char* const variable : {"PREAU_CLASSE", "PREAU_DISQUETTE"}) {
    const std::string path = Environment(variable);
    if (!path.empty()) setenv(variable, std::filesystem::absolute(path).c_str(), 1);
  }
  setenv(kPredecessorVariable, std::string(from).c_str(), 1);
  if (!successor.folder.empty() && chdir(successor.folder.c_str()) != 0) {
    throw RunFailure(FromUtf8(successor.folder), "dossier inaccessible");
  }
  const std::string path = ExecutablesFolder() / successor.executable;
  execl(path.c_str(), path.c_str(), nullptr);
  throw RunFailure(FromUtf8(path), "programme introuvable");
}

std::string Predecessor() { return Environment(kPredecessorVariable); }

bool SendToDefaultPrinter(const std::string& path) {
  // In every language, the answer has a colon only before the name of a default printer.
  const std::optional<std::string> answer = OutputOf({"lpstat", "-d"});
  if (!answer || !Contains(*answer, ':')) return true;
  return OutputOf({"lp", std::filesystem::absolute(path)}).has_value();
}

std::vector<std::string> FindDiskettes() {
  if (const std::string named = Environment("PREAU_DISQUETTE"); !named.empty()) {
    std::error_code ignored;
    return std::filesystem::is_directory(named, ignored) ? std::vector{named} : std::vector<std::string>{};
  }
  std::ifstream mounts("/proc/mounts");
  return RemovableVolumes(mounts, "/sys/class/block");
}

std::vector<std::string> RemovableVolumes(std::istream& mounts, const std::filesystem::path& block_devices) {
  std::vector<std::string> volumes;
  for (std::string line; std::getline(mounts, line);) {
    std::string device;
    std::string path;
    std::string kind;
    std::istringstream(line) >> device >> path >> kind;
    const bool by_desktop = path.starts_with("/media/") || path.starts_with("/run/media/");
    const bool disc = kind == "iso9660" || kind == "udf";
    if (!device.starts_with("/dev/") || !by_desktop || disc) continue;
    if (!IsBuiltIn(block_devices / std::filesystem::path(device).filename())) volumes.push_back(Unescaped(path));
  }
  return volumes;
}

void ReportOnErrorOutput(std::string_view program, std::string_view text) {
  std::fputs((std::string(program) + ": " + ToUtf8(text) + '\n').c_str(), stderr);
}

}  // namespace preau
