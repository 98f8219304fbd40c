/*
 * Reads and writes one results file per pupil. CardItems and the reading side must keep the same
 * order: name, number of results, then date, exercise, level, right and given for each.
 */
#include "numeration/card.h"

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::numeration {
namespace {

// The order of the initialisers is the order of reading, because a braced list is evaluated from
// left to right. Exercises count from 1 in the file and from 0 in the program.
ResultRecord ReadResult(ItemReader& items) {
  ResultRecord result{.date = items.String(10),
                      .exercise = static_cast<Exercise>(items.Integer(1, kExerciseCount) - 1),
                      .level = items.Integer(1, kTopLevel),
                      .tally = {.right = items.Integer(0), .given = items.Integer(1)}};
  items.Require(result.tally.Errors() >= 0, "plus de réponses justes que de réponses"_cp);
  return result;
}

}  // namespace

// Keeps eight characters, the length of a DOS file name: "MARGUERITE" gives "MARGUERI.dxl".
std::string CardFile(std::string_view pupil) { return Left(pupil, 8) + ".dxl"; }

PupilCard LoadPupilCard(Folder& files, const std::string& pupil) {
  return files.Read(CardFile(pupil), [&](ItemReader& items) {
    // The name in the file is for whoever opens it. The card goes back where it came from, whatever that says.
    items.String();
    return PupilCard{pupil, items.List(0, INT16_MAX, ReadResult)};
  });
}

void SavePupilCard(Folder& files, const PupilCard& card) { files.Save(CardFile(card.name), CardItems(card)); }

ItemWriter CardItems(const PupilCard& card) {
  ItemWriter items;
  items.WriteString(card.name);
  items.PrintNumber(Count(card.results));
  for (const auto& [date, exercise, level, tally] : card.results) {
    items.WriteString(date);
    // Adds back the 1 that ReadResult takes off.
    for (const int number : {static_cast<int>(exercise) + 1, level, tally.right, tally.given}) {
      items.PrintNumber(number);
    }
  }
  return items;
}

}  // namespace preau::numeration
