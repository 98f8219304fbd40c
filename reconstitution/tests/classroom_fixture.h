#pragma once

#include "reconstitution/classroom.h"
#include "reconstitution/program.h"
#include "reconstitution/story.h"
#include "toolkit/testing/expect.h"

namespace preau::reconstitution {

/// The shipped folder, and the program running on it.
class InClass : public ::testing::Test {
 protected:
  /// Starts the program, afresh if it was running.
  Player& Start(HostOptions options = {}) {
    player_.reset();
    return player_.emplace(InitProgram, folder_.Path(), std::move(options));
  }

  /// Makes "Titre 1", "Titre 2"... the texts on offer, with the keys T1, T2...
  void OfferTitles(int count, int error_limit = 2) {
    folder_.Write("systeme.plv",
                  "7\nMAITRE\nAUTRE\n" + Number(error_limit) + "\n" + Number(count) + "\n8\nEcole\n");
    std::string titles;
    for (int i = 1; i <= count; ++i) titles += "Titre " + std::to_string(i) + "\nT" + std::to_string(i) + "\n";
    folder_.Write("titres.plv", titles);
  }

  /// Moves down from the top of a menu, and confirms.
  static void Pick(Player& player, int item) {
    player.Press(Key::Home);
    for (int i = 0; i < item; ++i) player.Press(Key::Down);
    player.Press(Key::Enter);
  }

  /// From the main menu to the titles, for a pupil who is in the list.
  static void LogIn(Player& player, std::string_view name = "lea") {
    player.Press({Key::Enter, Key::Space});
    player.Enter(name);
  }

  /// The rows of the story that are on the screen.
  static std::vector<std::string> StoryRows(const Player& player) {
    std::vector<std::string> rows;
    for (int row = 1; row <= 15; ++row) {
      if (!Trimmed(player.Row(row)).empty()) rows.push_back(player.Row(row));
    }
    return rows;
  }

  ClassFolder folder_{"plovprog"};
  std::optional<Player> player_;
};

}  // namespace preau::reconstitution
