#pragma once

#include "numeration/card.h"
#include "numeration/program.h"
#include "toolkit/testing/expect.h"

namespace preau::numeration {

class InClass : public ProgramTest {
 protected:
  InClass() : ProgramTest("daxilprog", InitProgram) {}

  /// Makes these the pupils, with no result yet.
  void Enrol(const std::vector<std::string>& names) {
    folder_.Write("nomelev.dxl", Number(Count(names)) + "\n" + Joined(names, "\n") + "\n");
    for (const std::string& name : names) SavePupilCard(folder_.Files(), {name});
  }

  PupilCard CardOf(const std::string& name) { return LoadPupilCard(folder_.Files(), name); }

  static void Pick(Player& player, int item) { player.Enter(std::string{static_cast<char>('a' + item)}); }

  /// From the main menu to the levels.
  static void LogIn(Player& player, const std::string& name, Exercise exercise = Exercise::AddUnit) {
    Pick(player, static_cast<int>(exercise));
    player.Enter(name);
    player.Press(Key::Space);
  }

  /// Starts the program and takes LEA to a first question. `mode` is the letter of the operations, if asked.
  Player& Begin(Exercise exercise, int level, std::uint64_t seed = 1, const char* mode = "c") {
    Player& player = Start({.seed = seed, .keeps_glimpses = false});
    LogIn(player, "lea", exercise);
    Pick(player, level - 1);
    if (player.Sees("des deux")) player.Enter(mode);
    if (player.Sees("EXEMPLE:")) player.Press(Key::Space);
    return player;
  }
};

}  // namespace preau::numeration
