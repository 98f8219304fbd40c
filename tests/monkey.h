#pragma once

#include "toolkit/platform/random.h"
#include "toolkit/testing/player.h"

namespace preau {

/// Strikes keys at random, leaning towards those that get somewhere: Enter, arrows, numbers, words on the screen.
class Monkey {
 public:
  /// `known_words` are typed now and then, with Enter: a name, the access code.
  Monkey(std::uint64_t seed, std::vector<std::string> known_words)
      : random_(seed), known_words_(std::move(known_words)) {}

  /// Goes on until about `most` keys are struck, the program ends or it reports a failure. Gives the count.
  int Play(Player& player, int most);

 private:
  int Move(Player& player);
  std::string WordOnScreen(const Player& player);

  Random random_;
  std::vector<std::string> known_words_;
};

}  // namespace preau
