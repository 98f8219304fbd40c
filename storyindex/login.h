// Who plays, and on which text.
#pragma once

#include <optional>

#include "storyindex/classroom.h"
#include "storyindex/pupils.h"
#include "toolkit/platform/machine.h"

namespace preau::storyindex {

struct Login {
  Pupil pupil;
  int text;
};

/// Nothing when the name is left empty. A new pupil reaches the file only at the end of a game.
std::optional<Login> LoginPupil(Machine& m, const std::vector<Title>& titles);

}  // namespace preau::storyindex
