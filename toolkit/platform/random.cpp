#include "toolkit/platform/random.h"

#include <numeric>

namespace preau {

// A counter sent through a 64-bit mixing function: skipping draws is then a single addition.
double Random::Uniform() {
  state_ += kStep;
  std::uint64_t bits = state_;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  bits ^= bits >> 31;
  return static_cast<double>(bits >> 24) * 0x1p-40;
}

std::vector<int> Random::Order(int count) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  Shuffle(order);
  return order;
}

}  // namespace preau
