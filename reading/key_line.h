#pragma once

#include "toolkit/school/notice.h"
#include "toolkit/widgets/prompts.h"

namespace preau::reading {

/// The program's usual press-a-key line.
inline constexpr KeyPrompt kKeyLine{{25, 1}, {kWhite}};

/// The notices say tu to a pupil and vous to the teacher, on the program's own press-a-key line.
inline constexpr Notices kNotices{
    .pupil = {.prompt = {kKeyLine.at, kKeyLine.ink, "Pour continuer, appuie sur une touche."}},
    .teacher = {.prompt = kKeyLine}};

}  // namespace preau::reading
