#pragma once

#include <optional>

#include "reconstitution/classroom.h"
#include "reconstitution/pupil_list.h"
#include "toolkit/platform/machine.h"

namespace preau::reconstitution {

void ShowPupilRules(Machine& m, const Settings& settings);

/// The pupil at the keyboard, found in the list or added to it; nothing after an empty name.
std::optional<Pupil> LoginPupil(Machine& m, const Classroom& classroom);

}  // namespace preau::reconstitution
