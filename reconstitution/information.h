/*
 * Declares the function behind the main menu's information item, which receives the classroom's
 * titles.
 */
#pragma once

#include "reconstitution/classroom.h"
#include "toolkit/platform/machine.h"

namespace preau::reconstitution {

void ShowInformation(Machine& m, const std::vector<Title>& titles);

}  // namespace preau::reconstitution
