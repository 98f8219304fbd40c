#pragma once

#include "themes/program.h"
#include "themes/tests/good_pupil.h"

namespace preau::themes {

class InClass : public ProgramTest {
 protected:
  InClass() : ProgramTest("bruzprog", InitProgram) {}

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
};

}  // namespace preau::themes
