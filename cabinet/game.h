// The rules of the game. Drawers are numbered from 0, row by row; columns and rows count from 1.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "toolkit/platform/random.h"

namespace preau::cabinet {

inline constexpr int kTopLevel = 10;
inline constexpr int kColumns = 4;
inline constexpr int kDrawerCount = 24;
inline constexpr int kFullGauge = 12;

constexpr int ColumnOf(int drawer) { return drawer % kColumns + 1; }
constexpr int RowOf(int drawer) { return drawer / kColumns + 1; }

struct Level {
  /// The range of the key-numbers and of the start number.
  int lowest;
  int highest;
  /// For a wrong result.
  int penalty;
  int seconds_allowed;
  /// After each move the current number must be kept in mind.
  bool hides_number = false;
};

Level LevelOf(int number);

enum class Content { Booklet, Crown, Diamond, Chest, ColumnHint, RowHint, Bomb, Nothing };

struct Drawer {
  int key_number = 0;
  Content content = Content::Nothing;
  bool open = false;
};

struct Cabinet {
  std::array<Drawer, kDrawerCount> drawers;
  int bomb = 0;
  int start_number = 0;
};

Cabinet SetupDrawers(Random& random, const Level& level);

struct Operation {
  char sign;  ///< One of + x - :
  int operand;
  std::string label = sign + std::to_string(operand);
};

/// Three additions and a multiplication, then three subtractions and a division.
using Operations = std::array<Operation, 8>;
/// Nothing for a division that leaves a remainder.
using Results = std::array<std::optional<int>, 8>;

Operations SetupOperations(Random& random);
Results ComputeResults(const Operations& operations, int number);

class Game {
 public:
  Game(Random& random, int level_number);

  [[nodiscard]] bool IsResult(int value) const;
  [[nodiscard]] std::optional<int> DrawerWithKey(int value) const;
  [[nodiscard]] bool IsWon() const;

  void Open(int drawer);
  /// Takes a full gauge off the penalties and closes the last open drawer, which it gives back. With none
  /// open, every penalty is forgiven.
  std::optional<int> EmptyGauge();

  Level level;
  Cabinet cabinet;
  Operations operations;
  int number;
  int penalties = 0;
  /// For good, once the bomb has been seen.
  bool armed = false;
};

}  // namespace preau::cabinet
