#pragma once

#include "storyindex/program.h"
#include "toolkit/testing/expect.h"

namespace preau::storyindex {

/// Worth 30 points, then 20. Every word has a clue at 3 points; the first has another at 12.
inline constexpr const char* kStory =
    "Une histoire\nchat.png\n100,50\n0\n2\n"
    "\" Paris, ses chevaux\"\n2,2,5,13,7\n"
    "\" et son café.\"\n1,9,4\n"
    "Paris,ari,1,s,2\nNa,Un nom propre.,3\nSp,La capitale.,12\n"
    "chevaux,chev,3,aux,1\nAc,Au pluriel.,3\n"
    "café,caf,1,é,1\nSv,On le boit.,3\n"
    "10\n2\ncafé,cheval\n"_cp;

/// The program on a folder of 27 titles, which all lead to `kStory`.
class InClass : public ProgramTest {
 protected:
  InClass() : ProgramTest("vunkprog", InitProgram) {
    std::string titles = "27\n";
    for (int number = 1; number <= 27; ++number) titles += "Titre" + SignedNumber(number) + ",essai\n";
    folder_.Write("titres.vnk", titles);
    folder_.Write("essai.vnk", kStory);
    folder_.Write("systeme.vnk", "0,0,x,MAITRE,craie,0,0,3,x\n");
  }

  /// Makes LEA the only pupil and takes her to the titles.
  Player& LogIn(int points, const std::string& done = "") {
    folder_.Write("felev.vnk", "1\nLEA\n" + Number(points) + "\n" + Quoted(done) + "\n");
    Player& player = Start();
    player.Enter();
    player.Enter("lea");
    return player;
  }

  /// The same, up to the first hole of the first text.
  Player& OpenStory(int points, const std::string& done = "") {
    Player& player = LogIn(points, done);
    player.Press({Key::Enter, Key::Space});
    return player;
  }

  /// From the first hole to the last message.
  static void FindEveryWord(Player& player) {
    for (const char* const word : {"Paris", "chevaux", "café"_cp}) {
      if (word[0] != 'P') player.Press(Key::Right);
      player.Press({Key::Enter, Key::Enter});
      player.Enter(word);
    }
  }

  [[nodiscard]] std::string PupilFile() const { return folder_.Read("felev.vnk"); }
};

/// What the dialog window says, as one line. `margin` is its first column.
inline std::string Dialog(const Player& player, int margin = 56) {
  const std::vector<std::string> rows = player.Shown().VisibleRows();
  std::string text;
  for (int row = 21; row <= 26; ++row) text += rows[row - 1].substr(margin - 1);
  return Joined(Split(text));
}

}  // namespace preau::storyindex
