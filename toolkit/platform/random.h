#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace preau {

/// The one generator of a program. Its sequence depends on the seed alone, on every system.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// Uniform in [0, 1).
  double Uniform();
  /// 0 to `count` - 1.
  int Below(int count) { return static_cast<int>(Uniform() * count); }
  /// `low` to `high`, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }

  /// Draws `count` numbers and throws them away.
  void Skip(std::uint64_t count) { state_ += count * kStep; }

  /// One element of a list that is not empty.
  template <typename List>
  const auto& Pick(const List& list) {
    return list[Below(static_cast<int>(std::size(list)))];
  }

  template <typename List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Below(i + 1)]);
  }

  /// `count` elements in random order, none taken twice; all of them when the list is shorter.
  template <typename List>
  List Sample(List list, int count) {
    Shuffle(list);
    if (count < static_cast<int>(list.size())) list.erase(list.begin() + count, list.end());
    return list;
  }

  /// 0 to `count` - 1 in random order.
  std::vector<int> Order(int count);

 private:
  static constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15;
  std::uint64_t state_;
};

}  // namespace preau
