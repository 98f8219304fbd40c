// A pupil's results, laid out alike for the screen and for paper.
#pragma once

#include "numeration/card.h"
#include "toolkit/platform/printer.h"

namespace preau::numeration {

void ListHeading(TextDevice& out, const PupilCard& card);
void ListResult(TextDevice& out, const Titles& titles, const ResultRecord& result);

Paper CardListing(const Titles& titles, const PupilCard& card);

}  // namespace preau::numeration
