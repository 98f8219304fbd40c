// The results on paper. Texts that a pupil has not begun are left out.
#pragma once

#include "reconstitution/classroom.h"
#include "reconstitution/pupil_list.h"
#include "toolkit/platform/printer.h"

namespace preau::reconstitution {

Paper PupilSheet(std::string_view date, const std::vector<Title>& titles, const Pupil& pupil);
Paper ClassListing(const std::string& date, const std::vector<Title>& titles, const std::vector<Pupil>& pupils);

}  // namespace preau::reconstitution
