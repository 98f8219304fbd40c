// The screen of the titles, with a pupil's marks beside them. It has room for the first forty texts.
#pragma once

#include <optional>

#include "reconstitution/classroom.h"
#include "reconstitution/pupil_list.h"
#include "toolkit/platform/machine.h"

namespace preau::reconstitution {

void ListTitles(Machine& m, const std::vector<Title>& titles);
void ShowStatusLegend(Machine& m, int text_count, const Pupil& pupil);

/// The text that the pupil picks; nothing on Escape. The titles that have no room leave the list.
std::optional<int> ChooseTitle(Machine& m, std::vector<Title>& titles, const Pupil& pupil);

}  // namespace preau::reconstitution
