#pragma once

#include "cabinet/program.h"
#include "toolkit/testing/expect.h"

namespace preau::cabinet {

/// The shipped folder, and the program running on it.
class InClass : public ::testing::Test {
 protected:
  /// Starts the program, afresh if it was running.
  Player& Start(HostOptions options = {}) {
    player_.reset();
    return player_.emplace(InitProgram, folder_.Path(), std::move(options));
  }

  [[nodiscard]] std::string PupilList() const { return folder_.Read("felev.tlv"); }

  ClassFolder folder_{"tolveprog"};
  std::optional<Player> player_;
};

}  // namespace preau::cabinet
