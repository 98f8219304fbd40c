// The questions that the teacher answers while writing or saving an exercise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau::spelling {

void ShowHeading(Machine& m, std::string_view heading);

/// A text typed at the foot of the screen, starting from its present state. Nothing on Escape.
std::optional<std::string> AskText(Machine& m, std::string_view question, const std::string& present, int longest);

/// On a screen of its own. "No" is offered first, and Escape means it.
bool Confirm(Machine& m, std::string_view warning, std::string_view question);

}  // namespace preau::spelling
