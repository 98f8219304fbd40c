/*
 * Turns a pupil's card into a flat run of items and back. CardItems writes the name, the levels,
 * the number of results and then the results; LoadPupilCard reads them in that same order, with
 * ReadResult taking one result. A change on one side must be matched on the other.
 */
#include "reading/card.h"

#include "reading/classroom.h"
#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::reading {
namespace {

Result ReadResult(ItemReader& items) {
  // Braced initialisers are evaluated from left to right, so the fields are read in the order
  // CardItems writes them. Exercises are stored from 1: a 3 in the file becomes kErasedWords,
  // which is 2.
  return {.date = items.String(10),
          .exercise = static_cast<Exercise>(items.Integer(1, kExerciseCount) - 1),
          .series = items.String(kLongestSeriesName),
          .kind = ReadSeriesKind(items),
          .done = items.Integer(0),
          .right = items.Integer(0),
          .played = items.Integer(0)};
}

}  // namespace

std::string CardFile(std::string_view pupil) { return Left(pupil, 8) + ".TVN"; }

Card LoadPupilCard(Folder& files, const std::string& pupil) {
  return files.Read(CardFile(pupil), [&](ItemReader& items) {
    // The name in the file is for whoever opens it. The card goes back where it came from, whatever that says.
    items.String();
    Card card{pupil};
    for (int& level : card.levels) level = items.Integer(1, kTopLevel);
    card.results = items.List(0, kMostResults, ReadResult);
    return card;
  });
}

void SavePupilCard(Folder& files, const Card& card) { files.Save(CardFile(card.name), CardItems(card)); }

ItemWriter CardItems(const Card& card) {
  ItemWriter items;
  items.WriteString(card.name);
  for (const int level : card.levels) items.PrintNumber(level);
  items.PrintNumber(Count(card.results));
  for (const Result& result : card.results) {
    items.WriteString(result.date);
    items.PrintNumber(result.exercise + 1);
    items.WriteString(result.series);
    items.PrintNumber(static_cast<int>(result.kind));
    for (const int count : {result.done, result.right, result.played}) items.PrintNumber(Saturated(count));
  }
  return items;
}

}  // namespace preau::reading
