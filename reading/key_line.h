#pragma once

#include "toolkit/widgets/prompts.h"

namespace preau::reading {

/// The program's usual press-a-key line.
inline constexpr KeyPrompt kKeyLine{{25, 1}, {kWhite}};

}  // namespace preau::reading
