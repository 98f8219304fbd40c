// A pupil's results, in the class folder or on the pupil's diskette.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::spelling {

inline constexpr std::string_view kCardExtension = ".mzn";
inline constexpr const char* kDisketteCard = "mezka.res";

struct ResultRecord {
  std::string title;
  /// The pupil went to the end of the revision.
  bool finished = false;
  int errors = 0;
};

struct Card {
  std::string name;
  std::vector<ResultRecord> results{};
};

std::string CardFile(std::string_view pupil);

Card LoadCard(Folder& files, std::string_view file);
void SaveCard(Folder& files, std::string_view file, const Card& card);
/// The card's file, as it is saved.
ItemWriter CardItems(const Card& card);

}  // namespace preau::spelling
