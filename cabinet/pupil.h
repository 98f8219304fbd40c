#pragma once

#include "cabinet/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::cabinet {

/// Asks a name until it is found or registered, and gives its place in the list. Nothing when nobody is to play.
std::optional<int> EnterPupilName(Machine& m, Classroom& classroom);

}  // namespace preau::cabinet
