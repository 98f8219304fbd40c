// The one key loop under every menu and list of the suite. Items are numbered from 0.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform/machine.h"

namespace preau {

using Items = std::vector<std::string>;

/// As a selection: nothing is highlighted until a key moves it.
inline constexpr int kNoItem = -1;

/// The key that ended a choice, and the item that was then selected.
struct Choice {
  Key key;
  int item;

  [[nodiscard]] bool Confirmed() const { return key == Key::Enter; }
  [[nodiscard]] bool Escaped() const { return key == Key::Escape; }
  [[nodiscard]] std::optional<int> Item() const { return Confirmed() ? std::optional(item) : std::nullopt; }
  /// The confirmed item; `otherwise` after any other key.
  [[nodiscard]] int ItemOr(int otherwise) const { return Confirmed() ? item : otherwise; }
};

/// How a key loop reads the keyboard.
struct Polling {
  /// How many keys typed ahead are thrown away.
  int dropped_on_entry = 0;
  int dropped_each_wait = 0;
  Stir stir = Stir::No;
  /// See `AsScanCode`.
  bool characters_as_scan_codes = false;
};

/// What a key does to a choice.
struct Step {
  int item;
  bool beeps = false;
  bool ends = false;
};

using Painter = std::function<void(int item, bool highlighted)>;
using Navigator = std::function<Step(Key key, int selected)>;

/// Highlights the selection and moves it as `navigate` says. Enter and Escape always end the choice and
/// leave the item highlighted; a key that `navigate` ends it on does not. The caller draws the other items.
Choice Choose(Machine& m, const Polling& polling, int selected, const Painter& paint, const Navigator& navigate);

/// Runs `menu(selected)` again, keeping the selection, until Enter or Escape ends it.
template <typename Menu>
Choice UntilEnterOrEscape(int selected, Menu menu) {
  Choice choice = menu(selected);
  while (!choice.Confirmed() && !choice.Escaped()) choice = menu(choice.item);
  return choice;
}

/// The same for a menu that Escape does not leave. Gives the item.
template <typename Menu>
int UntilEnter(int selected, Menu menu) {
  Choice choice = menu(selected);
  while (!choice.Confirmed()) choice = menu(choice.item);
  return choice.item;
}

}  // namespace preau
