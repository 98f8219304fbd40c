#pragma once

#include <algorithm>

#include "spelling/card.h"
#include "spelling/classroom.h"
#include "spelling/layout.h"
#include "spelling/program.h"
#include "toolkit/testing/expect.h"

namespace preau::spelling {

class InClass : public ProgramTest {
 protected:
  InClass() : ProgramTest("mezkaprog", InitProgram) {}

  void Enrol(const std::vector<std::string>& names) {
    folder_.Write("feleves.mzn", Number(Count(names)) + "\n" + Joined(names, "\n") + "\n");
    for (const std::string& name : names) SaveCard(folder_.Files(), CardFile(name), {name});
  }

  /// Makes this exercise, ESSAI, the only one of the list.
  void Offer(const Exercise& exercise) {
    folder_.Write("nomexdem.mzk", "1\nESSAI\nPour essayer\n");
    folder_.Files().Save("ESSAI", ExerciseItems(exercise));
  }

  /// Sentences "Phrase N ... ici.", whose right answers are "et" and "est" in turn.
  static Exercise Numbered(int sentences) {
    Exercise exercise{"Et, \"est\"", {{"et", "Dis et puis."}, {"est", "Dis sera."}}, {}};
    for (int i = 0; i < sentences; ++i)
      exercise.sentences.push_back({i % 2, "Phrase" + Number(i + 1) + "... ici."});
    return exercise;
  }

  /// Confirms an item of a menu that stands on its first one.
  void Pick(int item) { player_->Pick(item); }

  /// From the main menu to the first sentence of the first exercise.
  void Begin(std::string_view name) {
    for (const std::string_view line : {{}, name, {}}) player_->Enter(line);
  }

  /// A fresh start on a class that keeps its results on this diskette, up to LEA's first sentence.
  Player& BeginOnDiskette(const ClassFolder& diskette) {
    Player& player = Start({.diskettes = {diskette.Path()}});
    Pick(1);
    Begin("lea");
    return player;
  }

  const Sentence& OnShow(const Exercise& exercise) {
    const auto shown = Split(player_->Row(3) + player_->Row(5) + player_->Row(7));
    const auto found = std::ranges::find(exercise.sentences, shown, [&](const Sentence& sentence) {
      return Split(WidenGap(sentence.text, exercise.GapWidth()));
    });
    if (found == exercise.sentences.end()) throw std::runtime_error("no sentence on\n" + player_->ScreenText());
    return *found;
  }

  /// Answers that many sentences, each after `errors` wrong tries.
  void Solve(const Exercise& exercise, int sentences, int errors = 0) {
    for (int i = 0; i < sentences; ++i) {
      const int right = OnShow(exercise).answer;
      for (int error = 0; error < errors; ++error) Pick(right == 0 ? 1 : 0);
      Pick(right);
      player_->Press(Key::Space);
    }
  }
};

}  // namespace preau::spelling
