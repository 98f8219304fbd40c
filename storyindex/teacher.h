#pragma once

#include "storyindex/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::storyindex {

/// The results, open to anybody, and the changes to the pupil list, behind an access code.
void TeacherMenu(Machine& m, const Settings& settings);

}  // namespace preau::storyindex
