// The pupil file. Nothing of it is kept in memory: every change is made on the file as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::storyindex {

inline constexpr int kMostPupils = 40;

struct Pupil {
  std::string name;
  /// Below 0, debts.
  int points = 0;
  /// The texts finished, in that order, by the rank of their title.
  std::vector<int> done{};
};

std::vector<Pupil> LoadPupilList(Folder& files);
void SavePupilList(Folder& files, const std::vector<Pupil>& pupils);
ItemWriter PupilItems(const std::vector<Pupil>& pupils);

/// Nothing for a name that is not in the file under any spelling that `IsSamePupil` takes.
std::optional<Pupil> LoadPupilRecord(Folder& files, std::string_view name);
/// Replaces the record of that name, or adds one after the others.
void SavePupilRecord(Folder& files, const Pupil& pupil);

}  // namespace preau::storyindex
