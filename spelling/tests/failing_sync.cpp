#include "spelling/tests/failing_sync.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <utility>

namespace preau::spelling {
namespace {

struct FailingFolder {
  std::mutex mutex;
  std::string path;
  std::function<void()> meanwhile;
};

// The system's fsync takes no context, so the folder whose sync fails is this test program's one global.
FailingFolder& Failing() {
  static FailingFolder failing;
  return failing;
}

// Whether this descriptor is the folder whose sync is to fail, which then syncs again as usual.
bool FailsNow(int descriptor) {
  std::array<char, 4096> path{};
  const ssize_t length =
      readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path.data(), path.size() - 1);
  FailingFolder& failing = Failing();
  const std::scoped_lock lock(failing.mutex);
  if (failing.path.empty() || length <= 0 || std::string(path.data(), length) != failing.path) return false;
  failing.path.clear();
  failing.meanwhile();
  return true;
}

}  // namespace

void FailNextSyncOf(const std::string& folder, std::function<void()> meanwhile) {
  FailingFolder& failing = Failing();
  const std::scoped_lock lock(failing.mutex);
  failing.path = folder;
  failing.meanwhile = std::move(meanwhile);
}

}  // namespace preau::spelling

// Takes the place of the system's own in this test program.
extern "C" int fsync(int descriptor) {
  if (preau::spelling::FailsNow(descriptor)) {
    errno = EIO;
    return -1;
  }
  using System = int (*)(int);
  static const auto real_fsync = reinterpret_cast<System>(dlsym(RTLD_NEXT, "fsync"));
  return real_fsync(descriptor);
}
