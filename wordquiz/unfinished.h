// The list of the themes that pupils stopped before their end.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "toolkit/platform/folder.h"
#include "wordquiz/board.h"

namespace preau::wordquiz {

inline constexpr int kLastSlot = 25;

/// A free slot has no name.
struct Unfinished {
  std::string name;
  /// Its number in the catalogue, from 1.
  int theme = 0;
  int points = 0;
  Board board{};
};

/// A queue, the newest entry last. Slot 0 is on its way out and no longer found.
using UnfinishedList = std::array<Unfinished, kLastSlot + 1>;

/// The pupil's slot, under any spelling of the name that `IsSamePupil` takes.
std::optional<int> SlotOf(const UnfinishedList& list, const std::string& name);

/// Moves the later slots down by one, which frees the last.
void RemoveUnfinished(UnfinishedList& list, int slot);

/// Replaces the pupil's entry, or adds one at the end of the queue.
void KeepUnfinished(UnfinishedList& list, const Unfinished& entry);

/// After a failure the list holds the slots that came before.
void LoadUnfinished(Folder& files, UnfinishedList& list);

/// Writes the list.
void ELEVES(Folder& files, const UnfinishedList& list);

/// A name that could not be written back is a failure here: in memory it would make every later save fail.
std::string ReadName(ItemReader& items);

void WriteSlot(ItemWriter& items, const Unfinished& entry);

}  // namespace preau::wordquiz
