/*
 * Lays results out on a Paper, as a dated sheet for one pupil or a listing for a whole class. Both
 * go through one helper that walks the titles and looks up the pupil's status at the same index,
 * so titles must come in the order of the status letters. The finished paper goes back to the
 * caller, which does the printing.
 */
#include "reconstitution/listings.h"

#include "toolkit/platform/text.h"

namespace preau::reconstitution {
namespace {

constexpr int kSecondColumn = 40;

void ListStatuses(Paper& paper, const std::vector<Title>& titles, const Pupil& pupil, std::string_view success) {
  for (int text = 0; text < Count(titles); ++text) {
    const Status status = StatusOf(pupil, text);
    // StatusOf also gives NotDone past the end of the pupil's letters, so a text added after the
    // pupil registered is skipped here.
    if (status == Status::NotDone) continue;
    paper.Print(titles[text].name);
    paper.Tab(kSecondColumn);
    if (status == Status::Unfinished) paper.PrintLine("Inachevé"_cp);
    if (status == Status::Failed) paper.PrintLine("Echec");
    if (status == Status::Succeeded) paper.PrintLine(success);
  }
}

}  // namespace

Paper PupilSheet(std::string_view date, const std::vector<Title>& titles, const Pupil& pupil) {
  Paper paper;
  paper.Print("P L O V");
  paper.Tab(kSecondColumn);
  paper.PrintLine(date);
  paper.PrintLine("=======");
  paper.PrintLine("RESULTATS de " + pupil.name);
  ListStatuses(paper, titles, pupil, "Réussi"_cp);
  paper.PrintLine(Repeat('=', 60));
  return paper;
}

Paper ClassListing(const std::string& date, const std::vector<Title>& titles, const std::vector<Pupil>& pupils) {
  Paper paper;
  paper.PrintLine("RECONSTITUTION DE TEXTES - RESULTATS au " + date);
  paper.PrintLine("==================================================");
  for (const Pupil& pupil : pupils) {
    paper.PrintLine(pupil.name);
    ListStatuses(paper, titles, pupil, "Réussite"_cp);
    paper.PrintLine(Repeat('-', 79));
  }
  return paper;
}

}  // namespace preau::reconstitution
