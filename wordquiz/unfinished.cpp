/*
 * Keeps a fixed-length queue of stopped themes in memory and in one file. `KeepUnfinished` looks
 * for the pupil with `SlotOf` and, finding none, makes room with `RemoveUnfinished`. Loading and
 * saving go slot by slot, and `ReadSlot` and `WriteSlot` must agree on the order of the items.
 */
#include "wordquiz/unfinished.h"

#include <algorithm>

#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::wordquiz {
namespace {

constexpr const char* kUnfinishedFile = "feleves.krv";

Unfinished ReadSlot(ItemReader& items) {
  // Braces evaluate their items from left to right, so these reads follow the file's order.
  Unfinished entry{ReadName(items),
                   items.Integer(),
                   items.Integer(),
                   {items.Integer(0, kMostColumns), items.Integer(0, kMostRows)}};
  // The file holds no count of states: a board of 3 columns by 2 rows is followed by six numbers.
  entry.board.states.resize(entry.board.columns * entry.board.rows);
  for (QuestionType& state : entry.board.states) state = QuestionType{items.Integer()};
  return entry;
}

}  // namespace

std::optional<int> SlotOf(const UnfinishedList& list, const std::string& name) {
  for (int slot = 1; slot <= kLastSlot; ++slot) {
    if (IsSamePupil(list[slot].name, name)) return slot;
  }
  return std::nullopt;
}

void RemoveUnfinished(UnfinishedList& list, int slot) {
  std::shift_left(list.begin() + slot, list.end(), 1);
  list.back() = {};
}

void KeepUnfinished(UnfinishedList& list, const Unfinished& entry) {
  const std::optional<int> slot = SlotOf(list, entry.name);
  // Finished themes leave free slots all along the queue: one of those goes before the oldest entry does.
  if (!slot) RemoveUnfinished(list, list[1].name.empty() ? 0 : SlotOf(list, "").value_or(0));
  // A known pupil is overwritten in place and keeps that rank; a new one takes the last slot,
  // which the removal has just freed.
  list[slot.value_or(kLastSlot)] = entry;
}

void LoadUnfinished(Folder& files, UnfinishedList& list) {
  list = files.Read(kUnfinishedFile, [&](ItemReader& items) {
    for (Unfinished& entry : list) entry = ReadSlot(items);
    return list;
  });
}

void ELEVES(Folder& files, const UnfinishedList& list) {
  ItemWriter items;
  // Free slots are written too, because loading reads an entry for every slot.
  for (const Unfinished& entry : list) WriteSlot(items, entry);
  files.Save(kUnfinishedFile, items);
}

std::string ReadName(ItemReader& items) {
  std::string name = items.String();
  items.Require(!Contains(name, '"'), "guillemet dans un nom");
  return name;
}

void WriteSlot(ItemWriter& items, const Unfinished& entry) {
  items.WriteString(entry.name);
  for (const int number : {entry.theme, entry.points, entry.board.columns, entry.board.rows}) {
    items.PrintNumber(number);
  }
  for (const QuestionType state : entry.board.states) items.PrintNumber(static_cast<int>(state));
}

}  // namespace preau::wordquiz
