/*
 * Deals a game at random and keeps its state, without drawing or reading keys. A move is checked
 * with `IsResult`, looked up with `DrawerWithKey` and recorded with `Open`. No method here moves
 * `number` on or adds to `penalties`: both are left to the caller, who calls `EmptyGauge` when the
 * gauge is full.
 */
#include "cabinet/game.h"

#include <algorithm>
#include <vector>

#include "toolkit/platform/text.h"

namespace preau::cabinet {
namespace {

/// The upper five levels repeat these.
constexpr auto kLevels = std::to_array<Level>({
    {.lowest = 1, .highest = 49, .penalty = 2, .seconds_allowed = 600},
    {.lowest = 1, .highest = 99, .penalty = 3, .seconds_allowed = 500},
    {.lowest = 50, .highest = 149, .penalty = 4, .seconds_allowed = 600},
    {.lowest = 1, .highest = 199, .penalty = 5, .seconds_allowed = 700},
    {.lowest = 1, .highest = 499, .penalty = 8, .seconds_allowed = 900},
});

constexpr std::array kTreasures = {Content::Booklet, Content::Crown, Content::Diamond, Content::Chest};

/// Draws numbers, never the same twice. It must hold more than are taken.
class Urn {
 public:
  Urn(Random& random, int lowest, int highest) : random_(random), lowest_(lowest), highest_(highest) {}

  // Draws again until the number is new. The tightest range is level 1, with 49 numbers for 24
  // drawers and the start.
  int Take() {
    int number = random_.Between(lowest_, highest_);
    while (std::ranges::count(taken_, number) > 0) number = random_.Between(lowest_, highest_);
    taken_.push_back(number);
    return number;
  }

 private:
  Random& random_;
  int lowest_;
  int highest_;
  std::vector<int> taken_;
};

std::optional<int> Apply(const Operation& operation, int number) {
  switch (operation.sign) {
    case '+': return number + operation.operand;
    case '-': return number - operation.operand;
    case 'x': return number * operation.operand;
    // The default case is the division, whose operand must not be zero: 24 by 2 gives 12, 25 by 2
    // gives nothing.
    default: return number % operation.operand == 0 ? std::optional(number / operation.operand) : std::nullopt;
  }
}

}  // namespace

Level LevelOf(int number) {
  // Level 7 takes entry (7 - 1) % 5 = 1, with the range 1 to 99, and hides the number.
  Level level = kLevels.at((number - 1) % Count(kLevels));
  level.hides_number = number > Count(kLevels);
  return level;
}

Cabinet SetupDrawers(Random& random, const Level& level) {
  Cabinet cabinet;
  Urn numbers(random, level.lowest, level.highest);
  for (Drawer& drawer : cabinet.drawers) drawer.key_number = numbers.Take();
  for (Drawer& drawer : cabinet.drawers) drawer.content = random.Pick(kTreasures);
  // One urn for the three places keeps the bomb and its two hints in different drawers. They
  // replace treasures already dealt.
  Urn places(random, 0, kDrawerCount - 1);
  cabinet.bomb = places.Take();
  cabinet.drawers[cabinet.bomb].content = Content::Bomb;
  cabinet.drawers[places.Take()].content = Content::ColumnHint;
  cabinet.drawers[places.Take()].content = Content::RowHint;
  // Taken from the same urn as the key-numbers, so the start number matches none of them.
  cabinet.start_number = numbers.Take();
  return cabinet;
}

Operations SetupOperations(Random& random) {
  // One odd step is enough to put every number within reach.
  int odd = random.Between(5, 9);
  while (odd % 2 == 0) odd = random.Between(5, 9);
  int other = random.Between(5, 9);
  while (other == odd) other = random.Between(5, 9);
  // The small steps up and down differ, as the two larger ones do, so no subtraction simply undoes
  // an addition.
  Urn small(random, 2, 4);
  const int added = small.Take();
  const int subtracted = small.Take();
  return {{{'+', 50}, {'+', odd}, {'+', added}, {'x', 3}, {'-', 20}, {'-', other}, {'-', subtracted}, {':', 2}}};
}

Results ComputeResults(const Operations& operations, int number) {
  Results results;
  std::ranges::transform(operations, results.begin(), [&](const Operation& each) { return Apply(each, number); });
  return results;
}

// Members are set in the order of their declaration: `level` must stay ahead of `cabinet`, and
// `cabinet` ahead of `number`.
Game::Game(Random& random, int level_number)
    : level(LevelOf(level_number)),
      cabinet(SetupDrawers(random, level)),
      operations(SetupOperations(random)),
      number(cabinet.start_number) {}

// An empty result equals no value, so a division with a remainder never matches.
bool Game::IsResult(int value) const { return std::ranges::count(ComputeResults(operations, number), value) > 0; }

// An open drawer is found as well as a closed one.
std::optional<int> Game::DrawerWithKey(int value) const {
  for (int drawer = 0; drawer < kDrawerCount; ++drawer) {
    if (cabinet.drawers[drawer].key_number == value) return drawer;
  }
  return std::nullopt;
}

// A drawer closed again holds nothing, even the bomb's: it has to be opened once more like any other.
bool Game::IsWon() const {
  return std::ranges::all_of(cabinet.drawers,
                             [](const Drawer& drawer) { return drawer.open || drawer.content == Content::Bomb; });
}

void Game::Open(int drawer) {
  cabinet.drawers[drawer].open = true;
  if (drawer == cabinet.bomb) armed = true;
}

std::optional<int> Game::EmptyGauge() {
  // The last drawer is the one with the highest number, not the latest opened. Penalties of 13
  // become 1; below 12 they would turn negative.
  for (int drawer = kDrawerCount - 1; drawer >= 0; --drawer) {
    if (!cabinet.drawers[drawer].open) continue;
    cabinet.drawers[drawer].open = false;
    cabinet.drawers[drawer].content = Content::Nothing;
    penalties -= kFullGauge;
    return drawer;
  }
  penalties = 0;
  return std::nullopt;
}

}  // namespace preau::cabinet
