#pragma once

#include "operations/program.h"
#include "operations/pupils.h"
#include "operations/tests/good_pupil.h"
#include "toolkit/testing/expect.h"

namespace preau::operations {

class InClass : public ProgramTest {
 protected:
  InClass() : ProgramTest("voltiprog", InitProgram) {}

  enum MainItem { kWork, kDiskette, kHelp, kResults, kCustom, kLauncher, kQuit };

  /// Makes these the pupils, at the same level in every kind.
  void Enrol(const std::vector<std::string>& names, int level = kNeverWorked, int score = 0) {
    std::string list = Number(Count(names)) + "\n";
    for (const std::string& name : names) {
      list += name + "\n" + Number(score) + "\n" + Repeat(static_cast<char>('A' + level), kKindCount) + "\n";
    }
    folder_.Write("feleves.vlt", list);
  }

  std::vector<Pupil> Pupils() { return LoadPupils(folder_.Files()); }

  /// From the main menu to the grid, as a pupil who is known.
  static void OpenGrid(Player& player, std::string_view name) {
    player.Enter();
    player.Enter(name);
    player.Press({Key::Space, Key::Space});
  }
};

}  // namespace preau::operations
