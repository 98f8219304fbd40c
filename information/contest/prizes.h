// The two data files: the label of the title screen, and the programs that can be won.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::contest {

inline constexpr int kMostPrizes = 10;

struct Prize {
  std::string title;
  std::string description;
};

struct Contest {
  std::string label;
  std::vector<Prize> prizes;
};

Contest LoadContest(Folder& files);

}  // namespace preau::contest
