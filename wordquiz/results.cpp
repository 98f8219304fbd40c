/*
 * Tells the pupil the points at the end of a theme and saves what follows from them. ShowResults
 * prints the heading, then updates two stores: the unfinished list, which lets a pupil resume, and
 * the records. Each update changes a copy of the classroom's list and hands it to the matching
 * save function. Theme numbers start at 1, so they lose 1 when they index the catalogue or the
 * records.
 */
#include "wordquiz/results.h"

#include <cstdlib>

#include "toolkit/platform/text.h"
#include "toolkit/widgets/page.h"
#include "wordquiz/widgets.h"

namespace preau::wordquiz {
namespace {

constexpr int kMargin = 20;

/// " 26 points", " 1 point", " -341 points": 0, 1 and -1 take the singular.
std::string Points(int count) { return " " + std::to_string(count) + " point" + Plural(std::abs(count)); }

void Say(Machine& m, const std::string& line) {
  m.screen.Tab(kMargin);
  m.screen.PrintLine(line);
}

void KeepPlace(Folder& files, Classroom& classroom, const Unfinished& result) {
  UnfinishedList list = classroom.unfinished;
  KeepUnfinished(list, result);
  SaveUnfinished(files, classroom, list);
}

void ForgetPlace(Folder& files, Classroom& classroom, const std::string& name) {
  UnfinishedList list = classroom.unfinished;
  const std::optional<int> slot = SlotOf(list, name);
  // A pupil with no place kept, such as one who finished in one go, causes no write.
  if (!slot) return;
  RemoveUnfinished(list, *slot);
  SaveUnfinished(files, classroom, list);
}

// A tie does not beat the record: 40 points against 40 leave it with its holder, and against a
// record of 0 it takes at least 1 point.
void CheckRecord(Machine& m, Classroom& classroom, const Unfinished& result) {
  std::vector<Record> records = classroom.records;
  Record& record = records[result.theme - 1];
  if (record.score >= result.points) {
    ShowPage(m, {"", ""});
    // Fresh or cleared records have no holder to name.
    Say(m, record.holder.empty() ? "Tu n'as pas battu le record."
                                 : "Tu n'as pas battu le record de " + record.holder + ".");
    m.screen.PrintLine();
    Say(m, "Ce record est de" + Points(record.score) + ".");
    return;
  }
  record = {result.points, result.name};
  SaveRecords(m.files, classroom, records);
  Say(m, "Tu as battu le record.");
  m.screen.PrintLine();
  Say(m, Blanks(5) + "F E L I C I T A T I O N S");
}

}  // namespace

void ShowResults(Machine& m, Classroom& classroom, const Unfinished& result, Progress progress) {
  const std::string& title = classroom.catalogue[result.theme - 1].title;
  ShowPage(m, {Cleared{{kYellow}}, Cell{2, 30}, " R E S U L T A T S ", Ink{kWhite}, Cell{5, kMargin},
               "Tu as obtenu" + Points(result.points) + ",", ""});
  // Of the two files, the one that gains the points is written first: a failure in between loses nothing.
  if (progress == Progress::Finished) {
    Say(m, "et tu as fini le thème : "_cp + title + ".");
    m.screen.PrintLine();
    CheckRecord(m, classroom, result);
    // Last, so that if saving the record fails the pupil's kept place is still there.
    ForgetPlace(m.files, classroom, result.name);
  } else {
    Say(m, "mais tu n'as pas fini le thème : "_cp + title + ".");
    KeepPlace(m.files, classroom, result);
    // A theme left unfinished can beat the record as well.
    CheckRecord(m, classroom, result);
  }
  CONTINUE(m);
}

}  // namespace preau::wordquiz
