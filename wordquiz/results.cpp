#include "wordquiz/results.h"

#include "toolkit/widgets/page.h"
#include "wordquiz/widgets.h"

namespace preau::wordquiz {
namespace {

constexpr int kMargin = 20;

void Say(Machine& m, const std::string& line) {
  m.screen.Tab(kMargin);
  m.screen.PrintLine(line);
}

void UpdateUnfinished(Folder& files, Classroom& classroom, const Unfinished& result, Progress progress) {
  UnfinishedList list = classroom.unfinished;
  if (progress == Progress::Stopped) {
    KeepUnfinished(list, result);
  } else if (const std::optional<int> slot = SlotOf(list, result.name)) {
    RemoveUnfinished(list, *slot);
  } else {
    return;
  }
  SaveUnfinished(files, classroom, list);
}

void CheckRecord(Machine& m, Classroom& classroom, const Unfinished& result) {
  std::vector<Record> records = classroom.records;
  Record& record = records[result.theme - 1];
  if (record.score >= result.points) {
    ShowPage(m, {"", ""});
    Say(m, "Tu n'as pas battu le record de " + record.holder + ".\n");
    Say(m, "Ce record est de" + Number(record.score) + " points.");
    return;
  }
  record = {result.points, result.name};
  SaveRecords(m.files, classroom, records);
  Say(m, "Tu as battu le record.\n");
  Say(m, Blanks(5) + "F E L I C I T A T I O N S");
}

}  // namespace

void ShowResults(Machine& m, Classroom& classroom, const Unfinished& result, Progress progress) {
  const std::string& title = classroom.catalogue[result.theme - 1].title;
  ShowPage(m, {Cleared{{kYellow}}, Cell{2, 30}, " R E S U L T A T S ", Ink{kWhite}, Cell{5, kMargin},
               "Tu as obtenu" + Number(result.points) + " points,", ""});
  Say(m, progress == Progress::Finished ? "et tu as fini le thème : "_cp + title + ".\n"
                                        : "mais tu n'as pas fini le thème : "_cp + title + ".");
  UpdateUnfinished(m.files, classroom, result, progress);
  CheckRecord(m, classroom, result);
  CONTINUE(m);
}

}  // namespace preau::wordquiz
