#pragma once

#include <optional>

#include "operations/pupils.h"
#include "toolkit/platform/machine.h"

namespace preau::operations {

/// Shows every kind of operation in the colour of the pupil's level, and gives the one chosen, if any.
std::optional<int> ChooseOperation(Machine& m, const Pupil& pupil);

}  // namespace preau::operations
