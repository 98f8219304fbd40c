/*
 * Base for the tests that play the program with a class of their own. `Enrol` prepares the
 * register and the cards on disk, and must come before `LogIn`, which starts the program. `Open`
 * then goes from the level menu to a text, and `CardOf` reads back from disk what the program has
 * saved.
 */
#pragma once

#include "dictation/card.h"
#include "dictation/program.h"
#include "toolkit/testing/expect.h"

namespace preau::dictation {

class InClass : public ProgramTest {
 protected:
  InClass() : ProgramTest("miradprog", InitProgram) {}

  /// Makes these the pupils, each with a blank card.
  void Enrol(const std::vector<std::string>& names) {
    std::vector<Pupil> pupils;
    for (const std::string& name : names) {
      pupils.push_back({FileBase(name), name});
      folder_.Files().Overwrite(CardFile(name), CardItems({pupils.back()}).Bytes());
    }
    // Loaded first so that the label and the code are kept.
    RegisterFile school = LoadRegister(folder_.Files());
    SetPupils(folder_.Files(), school, pupils);
  }

  PupilCard CardOf(const std::string& name) { return LoadPupilCard(folder_.Files(), {FileBase(name), name}); }

  Player& LogIn(std::string_view name) {
    Player& player = Start();
    player.Enter();
    player.Enter(name);
    return player;
  }

  /// From the level menu.
  static void Open(Player& player, TextId id) {
    // Levels and texts count from 1, but `Pick` counts from 0.
    player.Pick(static_cast<int>(id.level) - 1);
    player.Pick(id.number - 1);
  }
};

}  // namespace preau::dictation
