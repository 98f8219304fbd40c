#pragma once

#include "wordquiz/program.h"
#include "wordquiz/tests/good_pupil.h"

namespace preau::wordquiz {

class InClass : public ProgramTest {
 protected:
  InClass() : ProgramTest("korvprog", InitProgram) {}

  /// From the main menu to the grid screen, for a pupil with nothing to resume.
  static void OpenTheme(Player& player, std::string_view name, int theme = 0) {
    player.Enter();
    player.Enter(name);
    player.Press(Key::Space);
    ChooseItem(player, theme);
    player.Press({Key::Space, Key::Space});
  }
};

}  // namespace preau::wordquiz
