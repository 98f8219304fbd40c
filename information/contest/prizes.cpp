#include "information/contest/prizes.h"

namespace preau::contest {
namespace {

std::string ReadLabel(ItemReader& items) {
  items.SkipIntegers(2);
  std::string label = items.Line();
  items.SkipIntegers(3);
  return label;
}

std::vector<Prize> ReadList(ItemReader& items, int most) {
  std::vector<Prize> list(items.Integer(0, most));
  for (Prize& prize : list) prize = {.title = items.Line(), .description = items.Line()};
  return list;
}

std::vector<Prize> ReadPrizes(ItemReader& items) {
  std::vector<Prize> prizes = ReadList(items, kMostPrizes);
  ReadList(items, INT16_MAX);  // The second list is shown nowhere.
  return prizes;
}

}  // namespace

Contest LoadContest(Folder& files) {
  return {.label = files.Read("systeme.srb", ReadLabel), .prizes = files.Read("titres.srb", ReadPrizes)};
}

}  // namespace preau::contest
