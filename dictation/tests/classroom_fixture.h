#pragma once

#include "dictation/card.h"
#include "dictation/program.h"
#include "toolkit/testing/expect.h"

namespace preau::dictation {

/// The shipped folder, and the program running on it.
class InClass : public ::testing::Test {
 protected:
  /// Starts the program, afresh if it was running.
  Player& Start(HostOptions options = {}) {
    player_.reset();
    return player_.emplace(InitProgram, folder_.Path(), std::move(options));
  }

  /// Makes these the pupils, each with a blank card.
  void Enrol(const std::vector<std::string>& names) {
    std::vector<Pupil> pupils;
    for (const std::string& name : names) {
      pupils.push_back({FileBase(name), name});
      folder_.Files().Overwrite(CardFile(name), CardItems({pupils.back()}).Bytes());
    }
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

  /// In any menu or chooser that stands on its first item.
  static void Pick(Player& player, int item) {
    for (int i = 0; i < item; ++i) player.Press(Key::Down);
    player.Enter();
  }

  /// From the level menu.
  static void Open(Player& player, TextId id) {
    Pick(player, static_cast<int>(id.level) - 1);
    Pick(player, id.number - 1);
  }

  ClassFolder folder_{"miradprog"};
  std::optional<Player> player_;
};

}  // namespace preau::dictation
