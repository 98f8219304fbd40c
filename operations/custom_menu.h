#pragma once

#include <optional>

#include "operations/classroom.h"
#include "operations/custom.h"
#include "toolkit/platform/machine.h"

namespace preau::operations {

/// Lets the teacher create and correct operations, until a pupil picks one to work on. Nothing on leaving.
std::optional<CustomOperation> RunCustomMenu(Machine& m, const Settings& settings);

}  // namespace preau::operations
