#pragma once

#include "reconstitution/classroom.h"
#include "reconstitution/program.h"
#include "reconstitution/story.h"
#include "toolkit/testing/expect.h"

namespace preau::reconstitution {

class InClass : public ProgramTest {
 protected:
  InClass() : ProgramTest("plovprog", InitProgram) {}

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
    player.Pick(item);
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
};

}  // namespace preau::reconstitution
