#pragma once

#include <functional>
#include <string>

namespace preau {

/// While it lives, sees the system calls of the file service just before they are made.
class DiskWatch {
 public:
  struct Observer {
    /// A file or a folder is opened for reading.
    std::function<void(const std::string& path)> on_read = [](const std::string&) {};
    /// A step of a save or of a removal. False makes it fail as on a full disk.
    std::function<bool()> on_change = [] { return true; };
  };

  explicit DiskWatch(Observer observer);
  DiskWatch(const DiskWatch&) = delete;
  DiskWatch& operator=(const DiskWatch&) = delete;
  ~DiskWatch();

 private:
  Observer observer_;
};

}  // namespace preau
