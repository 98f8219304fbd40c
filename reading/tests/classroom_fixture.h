#pragma once

#include "reading/card.h"
#include "reading/program.h"
#include "toolkit/testing/expect.h"

namespace preau::reading {

class InClass : public ProgramTest {
 protected:
  InClass() : ProgramTest("taviprog", InitProgram) {}

  /// Makes these the pupils, at the same level in every exercise.
  void Enrol(const std::vector<std::string>& names, int level = 1) {
    folder_.Write("nomelev.TAV", Number(Count(names)) + "\n" + Joined(names, "\n") + "\n");
    for (const std::string& name : names) {
      Card card{name};
      card.levels.fill(level);
      SavePupilCard(folder_.Files(), card);
    }
  }

  /// Makes this series the only one of the catalogue.
  void Offer(const std::string& name, SeriesKind kind) {
    folder_.Write(kCatalogueFile, "1\n" + name + "\n" + Number(static_cast<int>(kind)) + "\n");
  }

  void SetMonochrome() { folder_.Write("SYSTEME.TAV", "0,15,10,5,40,50,x,1\n"); }

  Card CardOf(const std::string& name) { return LoadPupilCard(folder_.Files(), name); }

  /// From the main menu to the name screen, with the catalogue's first series.
  static void OpenFirstSeries(Player& player) { player.Press({Key::Enter, Key::Enter, Key::Enter}); }

  /// From the exercise menu to the exercise's own title.
  static void Choose(Player& player, Exercise exercise) {
    if (player.Sees("Quel exercice")) player.Enter(std::string{static_cast<char>('a' + exercise)});
    player.Press(Key::Space);
  }
};

}  // namespace preau::reading
