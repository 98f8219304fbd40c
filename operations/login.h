#pragma once

#include <optional>

#include "operations/classroom.h"
#include "operations/custom.h"
#include "toolkit/platform/machine.h"

namespace preau::operations {

/// Asks who is there, then runs that pupil's turn: on this operation, or else on one chosen from the grid.
void ReceivePupil(Machine& m, Classroom& classroom, const std::optional<CustomOperation>& custom = std::nullopt);

}  // namespace preau::operations
