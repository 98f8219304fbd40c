// What goes to the printer, and the results sheet that the screen shows too.
#pragma once

#include <string_view>

#include "spelling/card.h"
#include "spelling/exercise.h"
#include "toolkit/platform/printer.h"
#include "toolkit/platform/random.h"

namespace preau::spelling {

/// The whole exercise, for the teacher.
Paper ExerciseListing(const Exercise& exercise);

struct SheetSettings {
  /// The index of the first sentence, and how many are printed.
  int first = 0;
  int count = 0;
  int answer_space = 10;
  /// The sentences are drawn from the whole exercise instead.
  bool at_random = false;
};

/// The sentences with their gaps, for the pupils.
Paper WorkSheet(const Exercise& exercise, const SheetSettings& settings, Random& random);

void ListCardHeading(TextDevice& out, const Card& card, std::string_view date);
void ListResult(TextDevice& out, const ResultRecord& result);

}  // namespace preau::spelling
