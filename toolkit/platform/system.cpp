#include "toolkit/platform/system.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/folder.h"
#include "toolkit/platform/printer.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

constexpr const char* kPredecessorVariable = "PREAU_RETOUR";

std::filesystem::path ExecutablesFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

constexpr const char* kPassedJobsVariable = "PREAU_IMPRESSIONS";

// The commands go on in the background of a shell that ends at once, so that none of them is ever this process's
// child: nothing is left to reap when it ends or hands over. The job's path is the shell's first argument, never
// a part of the script.
//
// In every language, lpstat's answer has a colon only before the name of a default printer. When the print system
// is past its patience ($2), `timeout` kills lpstat and lp together, whatever signals they catch: the job then
// never reaches it. Only a refused or withdrawn job gets an answer: "refused NAME PROGRAM" and what lp said, or
// "silent NAME PROGRAM", where $6 is the program that printed. Commands that cannot even start refuse the job with
// what the shell said. When nobody reads the answer any more, the error output has it on one line: $3 is the line
// for a silence, $4 the start of the one for a refusal; $5 is the job's title in the queue, which names the
// program. The braces keep the shell's word on the killed commands off the error output.
constexpr const char* kPrintScript = R"((
  { said=$(timeout -s KILL "$2" /bin/sh -c 'case $(lpstat -d 2>/dev/null) in
      *:*) reason=$(lp -t "$2" -- "$1" 2>&1 >/dev/null) || printf "refused\n%s" "$reason" ;;
    esac' preau "$1" "$5" 2>&1); } 2>/dev/null
  case $? in
    0) case $said in
         refused*) kind=refused reason=${said#refused} reason=${reason#?} ;;
         *) exit 0 ;;
       esac ;;
    124 | 137) kind=silent reason= ;;
    *) kind=refused reason=$said ;;
  esac
  answer="$kind ${1##*/} $6
$reason"
  set -f
  case $kind in
    silent) fallback=$3 ;;
    *) fallback=$4 && set -- $reason && fallback=$fallback${1+ : }$* ;;
  esac
  trap '' PIPE
  printf '%s\n' "$answer" 2>/dev/null || printf '%s\n' "$fallback" >&2
) </dev/null &)";

// "refused NAME PROGRAM", then what the print system said; or "silent NAME PROGRAM". Neither name has a blank.
Errand AnswerOf(const std::string& said) {
  const std::size_t line_end = std::min(said.find('\n'), said.size());
  const std::vector<std::string> first = Split(said.substr(0, line_end));
  const auto word = [&](std::size_t at) -> std::string { return at < first.size() ? first[at] : ""; };
  Errand answer{word(0) == "silent" ? Errand::Kind::JobUnanswered : Errand::Kind::JobRefused, word(1), "", word(2)};
  for (const std::string& line : Split(said.substr(std::min(line_end + 1, said.size())), '\n')) {
    if (!Trimmed(line).empty()) answer.reason += (answer.reason.empty() ? "" : " ") + Trimmed(line);
  }
  return answer;
}

// The shell, with its output into `output` and nothing else of this process's open.
std::optional<pid_t> SpawnShell(std::vector<std::string> command, const Descriptor& output) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output.Get(), STDOUT_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawn(&child, "/bin/sh", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? std::optional(child) : std::nullopt;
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

PrintQueue::PrintQueue(std::string program, Seconds patience) : program_(std::move(program)), patience_(patience) {
  for (const std::string& number : Split(Environment(kPassedJobsVariable), ',')) {
    int descriptor = -1;
    std::from_chars(number.data(), number.data() + number.size(), descriptor);
    // Only the end that a queue reads, as it left it: a descriptor of anything else could hold this one up.
    struct stat file {};
    if (descriptor <= STDERR_FILENO || fstat(descriptor, &file) != 0 || !S_ISFIFO(file.st_mode) ||
        (fcntl(descriptor, F_GETFL) & (O_ACCMODE | O_NONBLOCK)) != (O_RDONLY | O_NONBLOCK)) {
      continue;
    }
    Descriptor answer(descriptor);
    if (fcntl(answer.Get(), F_SETFD, FD_CLOEXEC) == 0) jobs_.push_back({std::move(answer), {}});
  }
  unsetenv(kPassedJobsVariable);
}

bool PrintQueue::Send(const std::string& path) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return false;
  Descriptor answer(ends[0]);
  std::optional<pid_t> shell;
  {
    const Descriptor to_us(ends[1]);
    if (fcntl(answer.Get(), F_SETFL, O_NONBLOCK) != 0) return false;
    const std::string name = std::filesystem::path(path).filename();
    const auto line = [&](Errand::Kind kind) {
      return program_ + ": " + Printer::Answered({kind, name}).report.value_or("");
    };
    std::ostringstream patience;
    patience << patience_.count();
    shell = SpawnShell({"sh", "-c", kPrintScript, "preau", std::filesystem::absolute(path), patience.str(),
                        line(Errand::Kind::JobUnanswered), line(Errand::Kind::JobRefused),
                        program_ + ' ' + std::filesystem::path(path).stem().string(), program_},
                       to_us);
  }
  if (!shell) return false;
  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(*shell, &status, 0)) < 0 && errno == EINTR) continue;
  if (ended != *shell || status != 0) return false;
  jobs_.push_back({std::move(answer), {}});
  return true;
}

std::vector<Errand> PrintQueue::TakeAnswers() {
  std::vector<Errand> answers;
  jobs_.remove_if([&](Job& job) {
    std::array<char, 256> bytes{};
    ssize_t got = 0;
    while ((got = read(job.answer.Get(), bytes.data(), bytes.size())) > 0) job.said.append(bytes.data(), got);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return false;
    if (!job.said.empty()) answers.push_back(AnswerOf(job.said));
    return true;
  });
  return answers;
}

void PrintQueue::PassOn() {
  std::string numbers;
  for (const Job& job : jobs_) {
    if (fcntl(job.answer.Get(), F_SETFD, 0) != 0) continue;
    if (!numbers.empty()) numbers += ',';
    numbers += std::to_string(job.answer.Get());
  }
  if (numbers.empty()) {
    unsetenv(kPassedJobsVariable);
  } else {
    setenv(kPassedJobsVariable, numbers.c_str(), 1);
  }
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
