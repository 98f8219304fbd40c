// Keeping a pupil's results on a removable medium.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/platform/machine.h"
#include "toolkit/school/notice.h"

namespace preau {

/// The pupil's diskette. With none, or several, says so on a screen of its own and gives nothing.
std::optional<Folder> FindDiskette(Machine& m, const NoticeLook& look);

struct DisketteFile {
  std::string name;
  ItemWriter items;
};

/// A plain file name for any pupil: the name, with '_' for what a file name cannot hold, then the extension.
std::string DisketteFileName(std::string_view pupil, std::string_view extension);

/// The results of the pupil whose name was typed (it comes in capitals); nothing for an unknown name.
using ResultsOf = std::function<std::optional<DisketteFile>(const std::string& name)>;

/// The whole menu entry, in any screen mode: asks the name, writes the file and says how it went.
void StoreOnDiskette(Machine& m, const NoticeLook& look, const ResultsOf& results_of);

}  // namespace preau
