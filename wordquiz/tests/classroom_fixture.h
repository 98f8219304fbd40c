#pragma once

#include "wordquiz/program.h"
#include "wordquiz/tests/good_pupil.h"

namespace preau::wordquiz {

/// The shipped folder, and the program running on it.
class InClass : public ::testing::Test {
 protected:
  /// Starts the program, afresh if it was running.
  Player& Start(HostOptions options = {}) {
    player_.reset();
    return player_.emplace(InitProgram, folder_.Path(), std::move(options));
  }

  /// From the main menu to the grid screen, for a pupil with nothing to resume.
  static void OpenTheme(Player& player, std::string_view name, int theme = 0) {
    player.Enter();
    player.Enter(name);
    player.Press(Key::Space);
    ChooseItem(player, theme);
    player.Press({Key::Space, Key::Space});
  }

  ClassFolder folder_{"korvprog"};
  std::optional<Player> player_;
};

}  // namespace preau::wordquiz
