/*
 * Reads and writes a pupil's card: the name, a count, then for each result its title on a line of
 * its own, 1 or 0 for finished, and the errors. CardItems writes the fields in the order LoadCard
 * and ReadResult take them, so both sides must change together.
 */
#include "spelling/card.h"

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::spelling {
namespace {

// A title is a whole line, as in its exercise: it may hold commas and quotes.
ResultRecord ReadResult(ItemReader& items) {
  // Braces evaluate their initialisers from left to right, which keeps these three reads in file
  // order.
  return {.title = items.Line(), .finished = items.Integer() == 1, .errors = items.Integer(0)};
}

}  // namespace

std::string CardFile(std::string_view pupil) { return std::string(pupil).append(kCardExtension); }

Card LoadCard(Folder& files, std::string_view file) {
  return files.Read(file, [](ItemReader& items) {
    return Card{items.String(), items.List(0, INT16_MAX, ReadResult)};
  });
}

void SaveCard(Folder& files, std::string_view file, const Card& card) { files.Save(file, CardItems(card)); }

ItemWriter CardItems(const Card& card) {
  ItemWriter items;
  items.PrintString(card.name);
  items.PrintNumber(Saturated(Count(card.results)));
  for (const ResultRecord& result : card.results) {
    items.PrintLine(result.title);
    items.PrintNumber(result.finished ? 1 : 0);
    items.PrintNumber(Saturated(result.errors));
  }
  return items;
}

}  // namespace preau::spelling
