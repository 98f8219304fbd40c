/*
 * Moves the class's data between its files and a Classroom, and finds a pupil in it. The file of
 * records names no themes: a record belongs to the catalogue entry at the same position, so
 * LoadCatalogue must run before LoadRecords. KeptName and ResultItems look through both the
 * unfinished themes and the records.
 */
#include "wordquiz/classroom.h"

#include <algorithm>

#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::wordquiz {
namespace {

constexpr const char* kRecordsFile = "records.krv";
constexpr int kMostThemes = 20;

// The score goes before the holder, the order in which LoadRecords reads them.
void WriteRecord(ItemWriter& items, const Record& record) {
  items.PrintNumber(record.score);
  items.WriteString(record.holder);
}

}  // namespace

void LoadSettings(Folder& files, Classroom& classroom) {
  Settings& settings = classroom.settings;
  // The reader fills the classroom's own settings as it goes, so a failure half-way keeps the
  // fields already read. The skipped items must still be consumed to reach the next ones.
  settings = files.Read("systeme.krv", [&](ItemReader& items) {
    settings.label = items.String();
    items.SkipIntegers(1);
    settings.access_codes = {items.String(), items.String()};
    items.SkipIntegers(4);
    items.Strings(2);
    return settings;
  });
}

void LoadCatalogue(Folder& files, Classroom& classroom) {
  std::vector<CatalogueEntry>& catalogue = classroom.catalogue;
  catalogue = files.Read("catalog.krv", [&](ItemReader& items) {
    // The loop counts what the catalogue already holds, so it must start empty.
    const int count = items.Integer(0, kMostThemes);
    while (Count(catalogue) < count) catalogue.push_back({items.String(), items.String(60)});
    return catalogue;
  });
}

void LoadRecords(Folder& files, Classroom& classroom) {
  std::vector<Record>& records = classroom.records;
  // Sized first, so that after a failed read every theme still has a record, if only a score of 0
  // without a holder.
  records.resize(classroom.catalogue.size());
  records = files.Read(kRecordsFile, [&](ItemReader& items) {
    for (Record& record : records) record = {items.Integer(), ReadName(items)};
    return records;
  });
}

void SaveRecords(Folder& files, Classroom& classroom, const std::vector<Record>& records) {
  ItemWriter items;
  for (const Record& record : records) WriteRecord(items, record);
  files.Save(kRecordsFile, items);
  classroom.records = records;
}

void SaveUnfinished(Folder& files, Classroom& classroom, const UnfinishedList& list) {
  ELEVES(files, list);
  classroom.unfinished = list;
}

std::string KeptName(const Classroom& classroom, std::string_view name) {
  if (const std::optional<int> slot = SlotOf(classroom.unfinished, std::string(name))) {
    return classroom.unfinished[*slot].name;
  }
  const auto held = std::ranges::find_if(classroom.records, [&](const Record& record) {
    // A theme without a holder must not match a pupil.
    return !record.holder.empty() && IsSamePupil(record.holder, name);
  });
  return held == classroom.records.end() ? std::string(name) : held->holder;
}

std::optional<ItemWriter> ResultItems(const Classroom& classroom, const std::string& name) {
  const auto holds = [&](const Record& record) { return IsSamePupil(record.holder, name); };
  const std::optional<int> slot = SlotOf(classroom.unfinished, name);
  const auto held = std::ranges::count_if(classroom.records, holds);
  if (!slot && held == 0) return std::nullopt;

  ItemWriter items;
  // An empty slot is written when no theme is unfinished, so the count of records follows in
  // either case. Two records held give the slot, 2, then title, score and holder twice.
  WriteSlot(items, slot ? classroom.unfinished[*slot] : Unfinished{});
  items.PrintNumber(held);
  for (int theme = 0; theme < Count(classroom.records); ++theme) {
    if (!holds(classroom.records[theme])) continue;
    items.PrintString(classroom.catalogue[theme].title);
    WriteRecord(items, classroom.records[theme]);
  }
  return items;
}

}  // namespace preau::wordquiz
