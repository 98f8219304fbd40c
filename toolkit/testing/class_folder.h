#pragma once

#include <string>
#include <string_view>

#include "toolkit/platform/folder.h"

namespace preau {

/// A temporary folder, removed on the way out.
class ClassFolder {
 public:
  /// Empty, or holding what that executable ships.
  explicit ClassFolder(std::string_view executable = {});
  ClassFolder(const ClassFolder&) = delete;
  ClassFolder& operator=(const ClassFolder&) = delete;
  ~ClassFolder();

  [[nodiscard]] const std::string& Path() const { return path_; }
  Folder& Files() { return files_; }

  /// A text file in CP437, with '\n' for CR LF.
  [[nodiscard]] std::string Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view text);

  /// Every job printed so far, one after the other, in CP437.
  [[nodiscard]] std::string Printed() const;

 private:
  std::string path_;
  Folder files_;
};

}  // namespace preau
