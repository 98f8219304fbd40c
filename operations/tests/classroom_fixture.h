#pragma once

#include "operations/program.h"
#include "operations/pupils.h"
#include "operations/tests/good_pupil.h"
#include "toolkit/testing/expect.h"

namespace preau::operations {

/// The shipped folder, and the program running on it.
class InClass : public ::testing::Test {
 protected:
  enum MainItem { kWork, kDiskette, kHelp, kResults, kCustom, kLauncher, kQuit };

  /// Starts the program, afresh if it was running.
  Player& Start(HostOptions options = {}) {
    player_.reset();
    return player_.emplace(InitProgram, folder_.Path(), std::move(options));
  }

  /// Makes these the pupils, at the same level in every kind.
  void Enrol(const std::vector<std::string>& names, int level = kNeverWorked, int score = 0) {
    std::string list = Number(Count(names)) + "\n";
    for (const std::string& name : names) {
      list += name + "\n" + Number(score) + "\n" + Repeat(static_cast<char>('A' + level), kKindCount) + "\n";
    }
    folder_.Write("feleves.vlt", list);
  }

  std::vector<Pupil> Pupils() { return LoadPupils(folder_.Files()); }

  /// In a menu whose first item is selected.
  static void Pick(Player& player, int item) {
    for (int i = 0; i < item; ++i) player.Press(Key::Down);
    player.Enter();
  }

  /// From the main menu to the grid, as a pupil who is known.
  static void OpenGrid(Player& player, std::string_view name) {
    player.Enter();
    player.Enter(name);
    player.Press({Key::Space, Key::Space});
  }

  ClassFolder folder_{"voltiprog"};
  std::optional<Player> player_;
};

}  // namespace preau::operations
