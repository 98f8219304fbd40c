// Cards as lines of text, for the screen or for paper.
#pragma once

#include <string_view>

#include "dictation/card.h"
#include "toolkit/platform/printer.h"

namespace preau::dictation {

void ListRecord(TextDevice& out, const ResultRecord& record);

/// The named categories flow along the rows, those with errors in a brighter ink.
void ListCategories(TextDevice& out, const PupilCard& card);

void PrintCardBody(Paper& paper, std::string_view name, const PupilCard& card);

}  // namespace preau::dictation
