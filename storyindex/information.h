// The pages of fixed text.
#pragma once

#include "toolkit/platform/machine.h"

namespace preau::storyindex {

/// The four pages for the teacher, and their menu.
void ShowInformation(Machine& m);

/// The two pages for a new pupil. They leave the screen clear.
void ShowRules(Machine& m);

}  // namespace preau::storyindex
