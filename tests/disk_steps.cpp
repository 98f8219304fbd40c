#include "tests/disk_steps.h"

#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <utility>

namespace {

// The linker's wrappers take no argument of ours, so this one variable has to be global.
const preau::DiskWatch::Observer* watching = nullptr;

// The observer's own use of the disk is not watched.
template <typename Notice>
void Tell(Notice notice) {
  const auto* const observer = std::exchange(watching, nullptr);
  if (observer != nullptr) notice(*observer);
  watching = observer;
}

bool MayChange() {
  bool allowed = true;
  Tell([&](const auto& observer) { allowed = observer.on_change(); });
  if (!allowed) errno = ENOSPC;
  return allowed;
}

}  // namespace

namespace preau {

DiskWatch::DiskWatch(Observer observer) : observer_(std::move(observer)) { watching = &observer_; }
DiskWatch::~DiskWatch() { watching = nullptr; }

}  // namespace preau

// The linker's --wrap chooses these names.
extern "C" {
int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, mode_t mode) {
  if ((flags & O_CREAT) != 0) return MayChange() ? __real_open(path, flags, mode) : -1;
  Tell([&](const auto& observer) { observer.on_read(path); });
  return __real_open(path, flags, 0);
}
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
  return MayChange() ? __real_write(file, bytes, count) : -1;
}
int __wrap_fsync(int file) { return MayChange() ? __real_fsync(file) : -1; }
int __wrap_rename(const char* from, const char* to) { return MayChange() ? __real_rename(from, to) : -1; }
int __wrap_unlink(const char* path) { return MayChange() ? __real_unlink(path) : -1; }
}
