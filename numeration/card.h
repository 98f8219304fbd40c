// A pupil's card: the log of results.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "numeration/titles.h"

namespace preau::numeration {

// A tally read from a file has at least one answer given, and no more right than given.
struct Tally {
  int right = 0;
  int given = 0;

  [[nodiscard]] int Errors() const { return given - right; }
};

struct ResultRecord {
  std::string date;
  Exercise exercise;
  int level;
  Tally tally;
};

// The name decides which file the card is saved to, so it must be the one the pupil list keeps.
struct PupilCard {
  std::string name;
  std::vector<ResultRecord> results{};
};

std::string CardFile(std::string_view pupil);

PupilCard LoadPupilCard(Folder& files, const std::string& pupil);
void SavePupilCard(Folder& files, const PupilCard& card);
ItemWriter CardItems(const PupilCard& card);

}  // namespace preau::numeration
