// The menu of a hidden word, at the top right of the game's screen: its clues, then the actions.
#pragma once

#include <optional>

#include "storyindex/menu.h"
#include "storyindex/story.h"

namespace preau::storyindex {

enum class Action { Index, Write, OtherWord, Help, Abandon };

/// The first items are the word's clues, in their order.
class ClueMenu {
 public:
  explicit ClueMenu(const HiddenWord& word);

  [[nodiscard]] int ItemOf(Action action) const;
  /// Nothing for a clue.
  [[nodiscard]] std::optional<Action> ActionOf(int item) const;

  /// Draws what surrounds the items: prices, boxes and headings.
  void ShowActionPrices(Machine& m) const;
  /// The item confirmed, or called by its letter. There is no other way out.
  int Ask(Machine& m, int selected) const;
  void Erase(Machine& m) const;

 private:
  [[nodiscard]] Step Navigate(Key key, int selected) const;
  [[nodiscard]] int RowOf(int item) const { return menu_.origin.row + 1 + item; }
  [[nodiscard]] int Bottom() const;

  const std::vector<Clue>& clues_;
  Menu menu_{.items = {}, .origin = {1, 64}, .width = 16};
};

}  // namespace preau::storyindex
