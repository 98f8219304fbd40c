/*
 * Gives a test a folder of its own, in memory when there is room, filled on request with what a
 * program ships and deleted with the object. Texts read from it have lost their CRs.
 */
#include "toolkit/testing/class_folder.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "toolkit/platform/system.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

namespace fs = std::filesystem;

// Every save is synced, which costs nothing in memory. But a container's is small, and may run no command.
fs::path ParentFolder() {
  constexpr const char* kMemory = "/dev/shm";
  constexpr unsigned long kRoomNeeded = 500'000'000;
  struct statvfs memory {};
  // `statvfs` has to succeed before its fields are read. With blocks of 4096 bytes, 122,071 free
  // ones are enough (500,002,816 bytes) and 122,070 are not.
  const bool fit = statvfs(kMemory, &memory) == 0 && access(kMemory, W_OK) == 0 &&
                   (memory.f_flag & ST_NOEXEC) == 0 && memory.f_bavail * memory.f_frsize >= kRoomNeeded;
  return fit ? kMemory : fs::temp_directory_path();
}

std::string MakeFolder() {
  std::string path = ParentFolder() / "preau-XXXXXX";
  // `mkdtemp` replaces the six X in place, so it needs a writable string.
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("no temporary folder");
  return path;
}

}  // namespace

ClassFolder::ClassFolder(std::string_view executable) : path_(MakeFolder()), files_(path_) {
  // Without copy options, `fs::copy` takes the files directly in a folder, not its subfolders.
  if (!executable.empty() && fs::exists(ShippedFolder() / executable))
    fs::copy(ShippedFolder() / executable, path_);
}

ClassFolder::~ClassFolder() {
  std::error_code ignored;
  // The form with an error code does not throw when a file cannot be removed; a throw from a
  // destructor would end the whole test run.
  fs::remove_all(path_, ignored);
}

std::string ClassFolder::Read(std::string_view name) const {
  std::string text = files_.ReadBytes(name);
  std::erase(text, '\r');
  return text;
}

void ClassFolder::Write(std::string_view name, std::string_view text) {
  ItemWriter lines;
  lines.Print(text);
  files_.Overwrite(name, lines.Bytes());
}

std::string ClassFolder::Printed() const {
  const Folder jobs(path_ + "/impressions");
  std::string text;
  for (const std::string& job : jobs.List()) text += FromUtf8(jobs.ReadBytes(job));
  return text;
}

}  // namespace preau
