#pragma once

#include <optional>

#include "operations/custom.h"
#include "toolkit/platform/machine.h"

namespace preau::operations {

/// What the form proposes for a new operation.
CustomOperation BlankOperation();

/// Goes through the fields, again and again until they make a playable operation. Nothing after Escape.
std::optional<CustomOperation> EditOperation(Machine& m, CustomOperation operation);

}  // namespace preau::operations
