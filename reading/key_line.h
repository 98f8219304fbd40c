#pragma once

#include "toolkit/school/notice.h"
#include "toolkit/widgets/prompts.h"

namespace preau::reading {

/// The program's usual press-a-key line.
inline constexpr KeyPrompt kKeyLine{{25, 1}, {kWhite}};

/// The program says vous to everyone, on its own press-a-key line.
inline constexpr Notices kNotices{.pupil = {.prompt = kKeyLine}, .teacher = {.prompt = kKeyLine}};

}  // namespace preau::reading
