// A medium pulled out at the worst moment: just after a file was renamed on it, before the folder was synced.
#pragma once

#include <functional>
#include <string>

namespace preau::spelling {

/// The next sync of that folder, named by its canonical path, fails, after `meanwhile` has run: the medium may be
/// taken away at that moment. The others go to the system.
void FailNextSyncOf(
    const std::string& folder, std::function<void()> meanwhile = [] {});

}  // namespace preau::spelling
