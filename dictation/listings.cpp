/*
 * Writes a card as text through the TextDevice interface, so that screen and paper share the same
 * layout; the paper version puts the name first, then the records, then the error counts.
 */
#include "dictation/listings.h"

#include "toolkit/platform/text.h"

namespace preau::dictation {
namespace {

std::string LabelOf(Level level) {
  switch (level) {
    case Level::Ce: return "CE    - ";
    case Level::Cm1: return "CM1   - ";
    case Level::Cm2: return "CM2   - ";
    case Level::Sixth: return "6ème  - "_cp;
    case Level::Revision: return "Rév   - "_cp;
  }
  return "";
}

}  // namespace

void ListRecord(TextDevice& out, const ResultRecord& record) {
  out.Print("Niveau : " + LabelOf(record.text.level) + record.title);
  // Scores start at one column whatever the title's length. RunExercise fills in the score only
  // when an exercise is finished.
  out.Tab(45);
  out.PrintLine("- " + record.score);
}

void ListCategories(TextDevice& out, const PupilCard& card) {
  // Stops at the last named set, because CategoryName throws beyond it.
  for (int set = 1; set <= kLastNamedSet; ++set) {
    if (set > 1) out.NextZone();
    out.Print({card.Errors(set) != 0 ? kWhite : kCyan}, CategoryName(set));
    out.Print(Number(card.Errors(set)));
  }
  out.PrintLine();
}

void PrintCardBody(Paper& paper, std::string_view name, const PupilCard& card) {
  paper.PrintLine(name);
  for (const ResultRecord& record : card.records) ListRecord(paper, record);
  paper.PrintLine();
  ListCategories(paper, card);
}

}  // namespace preau::dictation
