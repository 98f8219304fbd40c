// The teacher's part: cards, deletions and the access code.
#pragma once

#include "dictation/register_file.h"
#include "toolkit/platform/machine.h"

namespace preau::dictation {

/// Whether the right code was typed.
bool CheckAccessCode(Machine& m, const AccessCode& access_codes);

void TeacherMenu(Machine& m, RegisterFile& school);

}  // namespace preau::dictation
