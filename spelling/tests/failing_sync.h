// A medium pulled out at the worst moment: just after a file was renamed on it, before the folder was synced.
#pragma once

#include <string>

namespace preau::spelling {

/// The next sync of that folder, named by its canonical path, fails. The others go to the system.
void FailNextSyncOf(const std::string& folder);

}  // namespace preau::spelling
