// A pupil's road: name, level, exercise, stored result.
#pragma once

#include <optional>
#include <string_view>

#include "numeration/card.h"
#include "numeration/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::numeration {

/// A pupil at the keyboard.
struct Visit {
  PupilCard card;
  /// Exercises run since the name was typed.
  int runs = 0;
};

/// Runs one exercise, asking the name first unless a visit is under way. Gives the visit back if it goes on.
std::optional<Visit> ReceivePupil(Machine& m, Classroom& classroom, std::optional<Visit> visit, Exercise exercise,
                                  std::string_view title);

}  // namespace preau::numeration
