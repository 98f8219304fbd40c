#pragma once

#include "themes/program.h"
#include "themes/tests/good_pupil.h"

namespace preau::themes {

/// The shipped folder, and the program running on it.
class InClass : public ::testing::Test {
 protected:
  /// Starts the program, afresh if it was running.
  Player& Start(HostOptions options = {}) {
    player_.reset();
    return player_.emplace(InitProgram, folder_.Path(), std::move(options));
  }

  /// From a fresh start to the theme menu of a pupil who is on the list.
  Player& LogIn(std::string_view name) {
    Player& player = Start();
    player.Enter();
    player.Enter(name);
    player.Enter();
    return player;
  }

  /// Makes ZOE the only pupil, and takes her to the screen that opens a theme.
  Player& Open(int theme) {
    folder_.Write("feleves.brz", "1\nZOE\n0\n");
    Player& player = LogIn("zoe");
    player.Enter(std::string{static_cast<char>('a' + theme - 1)});
    return player;
  }

  /// What the file says of the first pupil.
  ThemeStatus Stored(int theme) { return LoadClassroom(folder_.Files()).pupils.at(0).StatusOf(theme); }

  ClassFolder folder_{"bruzprog"};
  std::optional<Player> player_;
};

}  // namespace preau::themes
