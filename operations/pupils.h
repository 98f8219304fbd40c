// The pupils' results: in the class's list, or on a pupil's own diskette.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "operations/assessment.h"
#include "operations/kinds.h"
#include "toolkit/platform/folder.h"

namespace preau::operations {

inline constexpr int kMostPupils = 50;

struct Pupil {
  std::string name;
  /// The points won since the first day.
  int score = 0;
  /// For each kind of operation: `kNeverWorked`, or 1 to `kTopLevel`.
  std::array<int, kKindCount> levels{};
};

std::vector<Pupil> LoadPupils(Folder& files);
void SavePupils(Folder& files, const std::vector<Pupil>& pupils);

/// Puts these results in place of the pupil's former ones, or at the end of the list for a new pupil.
void SavePupilList(Folder& files, const Pupil& pupil);

/// A diskette holds the results of one pupil; nothing when it has none yet.
std::optional<Pupil> LoadDiskette(Folder& diskette);
/// Fails rather than replace another pupil's results.
void SaveDiskette(Folder& diskette, const Pupil& pupil);

}  // namespace preau::operations
