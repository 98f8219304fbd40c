// A pupil's turn: choice of an exercise, run, assessment, and again.
#pragma once

#include "reading/card.h"
#include "reading/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::reading {

enum class Next { NameScreen, MainMenu };

/// Every run in which something was played is on the card, and on disk, before it is commented on.
Next RunPupilSession(Machine& m, const Settings& settings, const Series& series, Card& card);

}  // namespace preau::reading
