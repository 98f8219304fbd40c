#include "toolkit/testing/class_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "toolkit/platform/system.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

namespace fs = std::filesystem;

std::string MakeFolder() {
  // Every save is synced: in memory, that costs nothing.
  for (const fs::path& parent : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
    std::string path = parent / "preau-XXXXXX";
    if (mkdtemp(path.data()) != nullptr) return path;
  }
  throw std::runtime_error("no temporary folder");
}

}  // namespace

ClassFolder::ClassFolder(std::string_view executable) : path_(MakeFolder()), files_(path_) {
  if (!executable.empty() && fs::exists(ShippedFolder() / executable))
    fs::copy(ShippedFolder() / executable, path_);
}

ClassFolder::~ClassFolder() {
  std::error_code ignored;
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
