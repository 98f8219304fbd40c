/*
 * Loads the contest's two data files with readers that take the items strictly in file order,
 * stepping over those the program does not keep.
 */
#include "information/contest/prizes.h"

namespace preau::contest {
namespace {

std::string ReadLabel(ItemReader& items) {
  items.SkipIntegers(2);
  std::string label = items.Line();
  items.SkipIntegers(3);
  return label;
}

// Braced initializers run from left to right, so the title is read first.
Prize ReadPrize(ItemReader& items) { return {.title = items.Line(), .description = items.Line()}; }

std::vector<Prize> ReadPrizes(ItemReader& items) {
  std::vector<Prize> prizes = items.List(0, kMostPrizes, ReadPrize);
  items.List(0, INT16_MAX, ReadPrize);  // The second list is shown nowhere.
  return prizes;
}

}  // namespace

Contest LoadContest(Folder& files) {
  return {.label = files.Read("systeme.srb", ReadLabel), .prizes = files.Read("titres.srb", ReadPrizes)};
}

}  // namespace preau::contest
