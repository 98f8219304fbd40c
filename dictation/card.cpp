/*
 * Reads and writes a pupil's card. LoadPupilCard and CardItems are two halves of one format and
 * must agree on the order: name, file base, number of records, the records, then the error
 * counters. The file is named after the file base of the pupil who was asked for, and
 * SavePupilCard uses that same base.
 */
#include "dictation/card.h"

#include <algorithm>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::dictation {
namespace {

ResultRecord ReadRecord(ItemReader& items) {
  // Braced initializers run from left to right, so the items are read in the order CardItems
  // writes them.
  return {.text = {static_cast<Level>(items.Integer()), items.Integer(1, kMostTexts)},
          .title = items.String(),
          .done = items.Integer(0, 1) == 1,
          .score = items.String()};
}

}  // namespace

bool PupilCard::HasDone(TextId text) const {
  // An exercise that was started and left has a record too, but it does not count as done.
  return std::ranges::any_of(records, [&](const auto& record) { return record.done && record.text == text; });
}

std::string CardFile(std::string_view name) { return FileBase(name) + ".MRF"; }

PupilCard LoadPupilCard(Folder& files, const Pupil& pupil) {
  return files.Read(CardFile(pupil.file_base), [&](ItemReader& items) {
    PupilCard card{{pupil.file_base, items.String()}};
    // The card goes back where it came from, whatever file base it holds.
    items.String();
    card.records = items.List(0, INT16_MAX, ReadRecord);
    // The array fixes how many counters are read, as the file holds no count for them.
    for (CategoryCounter& counter : card.counters) counter = items.Integer(0);
    return card;
  });
}

void SavePupilCard(Folder& files, const PupilCard& card) {
  files.Save(CardFile(card.pupil.file_base), CardItems(card));
}

ItemWriter CardItems(const PupilCard& card) {
  ItemWriter items;
  items.WriteString(card.pupil.name);
  items.WriteString(card.pupil.file_base);
  items.PrintNumber(Count(card.records));
  for (const ResultRecord& record : card.records) {
    items.Print(Number(static_cast<int>(record.text.level)));
    items.NextZone();
    items.PrintNumber(record.text.number);
    items.WriteString(record.title);
    items.PrintNumber(record.done ? 1 : 0);
    items.WriteString(record.score);
  }
  for (const CategoryCounter counter : card.counters) items.PrintNumber(Saturated(counter));
  return items;
}

}  // namespace preau::dictation
