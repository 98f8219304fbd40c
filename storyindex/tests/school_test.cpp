// Everything around the game: menus, pupils, the teacher's screens.
#include <numeric>

#include "storyindex/tests/classroom_fixture.h"

namespace preau::storyindex {
namespace {

using enum Key;

// Builds pupil files and walks the menus for the tests below. Its walks are plain key presses
// counted from the menu they start on, so they break if an entry is added or moved.
class School : public InClass {
 protected:
  /// The file of the pupils with these numbers.
  static std::string ClassOf(const std::vector<int>& numbers) {
    std::string file = Number(Count(numbers)) + "\n";
    // Points equal the pupil's number, which shows who is who after a deletion. \"0712\" stands
    // for two texts done, 7 and 12, at two digits each.
    for (const int n : numbers) file += "ELEVE" + SignedNumber(n) + "\n" + Number(n) + "\n\"0712\"\n";
    return file;
  }

  void Enrol(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    folder_.Write("felev.vnk", ClassOf(numbers));
  }

  /// From the main menu.
  static void OpenTeacherMenu(Player& player) { player.Press({End, Up, Up, Enter}); }

  /// From the teacher's menu.
  static void OpenList(Player& player, std::string_view code) {
    player.Press({Down, Enter});
    player.Type(code);
    // Checked before Enter, while the code typed would still be on the screen if it were echoed.
    EXPECT_FALSE(player.Sees(code));
    player.Enter();
  }

  /// From the name screen.
  static void Register(Player& player, std::string_view name) {
    player.Enter(name);
    player.Press({Down, Enter});
  }
};

TEST_F(School, MainMenuQuitsOnlyOnYesAndHandsOverAtOnce) {
  Player& player = Start();
  player.Press(Escape);
  EXPECT_TRUE(ShowsAt(player, {30, 42}, "QUITTER ? Confirmez  O/N "));
  player.Type("n");
  player.Press({Up, Enter});
  // Up from the first entry wraps round to the last, which asks for the same confirmation as
  // Escape.
  player.Type("o");
  EXPECT_EQ(player.Ended(), Ending::Quit);

  // The entry above the last ends the program with no question asked. This is a second run, read
  // through player_.
  Start().Press({End, Up, Enter});
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

TEST_F(School, WithoutItsTitlesTheProgramStops) {
  // Announces 51 titles and lists none. Unlike a damaged story, which leads back to the main menu,
  // this ends the program.
  folder_.Write("titres.vnk", "51\n");
  Start().Press(Space);
  EXPECT_EQ(player_->Ended(), Ending::Failed);
}

TEST_F(School, OnlyTheNewPupilWhoEndsAGameIsAdded) {
  Enrol(2);
  Player& player = Start();
  player.Enter();
  Register(player, "tom");
  player.Press({Space, Space});
  EXPECT_TRUE(Shows(player, "Je te donne 200 points pour"));
  // Tom has been given his 200 points but leaves before ending a game, so he must be absent from
  // the file compared below.
  player.Press(Escape);
  Register(player, "zoe");
  player.Press({Space, Space, Right, Enter, Space});
  FindEveryWord(player);
  // Cutting the first two characters removes the old count \" 2\" and keeps the rest of the file
  // as it was. Zoe has 200 + 3 words + 30 = 233, and Right took her from text 1 to text 26.
  EXPECT_EQ(PupilFile(), " 3" + ClassOf({1, 2}).substr(2) + "ZOE\n 233 \n\"26\"\n");

  player.Press({Space, Enter});
  player.Enter("eleve 1");
  EXPECT_TRUE(ShowsAt(player, {5, 1}, " Tu possèdes 1 point."_cp));
  player.Press({Enter, Space});
  FindEveryWord(player);
  // 1 + 3 + 30 = 34, and 01 is added after the texts already done, in the order played rather than
  // sorted.
  EXPECT_EQ(PupilFile(), " 3 \nELEVE 1\n 34 \n\"071201\"\nELEVE 2\n 2 \n\"0712\"\nZOE\n 233 \n\"26\"\n");
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(School, NamesThatCannotBeKeptAndAFullClassAreRefused) {
  Enrol(40);
  Player& player = Start();
  player.Enter();
  // The name is refused for its comma, before the full class comes into it.
  Register(player, "a,b");
  EXPECT_TRUE(Shows(player, "pas t'inscrire"));
  player.Press(Space);
  Register(player, "zoe");
  EXPECT_TRUE(ShowsAt(player, {15, 10}, "Impossible d'enregistrer plus de 40 élèves."_cp));
  player.Press(Space);
  EXPECT_TRUE(Shows(player, "Ecris ton nom."));
}

TEST_F(School, DebtsHoldAPupilToTheTextsDone) {
  // The first text is not among those done, and two points of debt are enough to close it.
  Player& player = LogIn(-2, "0227");
  EXPECT_TRUE(ShowsAt(player, {5, 1}, " Tes dettes s'élèvent à 2 points."_cp));
  EXPECT_TRUE(ShowsAt(player, {3, 38}, "*→Titre 2             *→Titre 27"_cp));
  for (const Key move : {Home, Right}) {
    player.Press({move, Enter});
    EXPECT_TRUE(Shows(player, "Tu ne peux choisir qu'un texte"));
  }
  player.Press({Up, Enter});
  EXPECT_TRUE(Shows(player, "Une histoire"));

  // Three cases where the first text opens although it was not done: no debts at 0 points, debts
  // with nothing done yet, and debts with only text 28 done, which this folder of 27 titles does
  // not have. Without the last two, a pupil would have no text left to choose.
  for (const auto& [points, done] : {std::pair{0, "02"}, {-2, ""}, {-2, "28"}}) {
    LogIn(points, done).Enter();
    EXPECT_TRUE(Shows(*player_, "Une histoire")) << done;
  }
}

TEST_F(School, ADamagedPupilFileIsLeftAsItIs) {
  // Two pupils announced and one present, a text number that is not digits, a text 00 although
  // numbering starts at 1, and 41 pupils where 40 is the limit.
  for (const char* const file : {"2\nLEA\n5\n\"\"\n", "1\nLEA\n5\n\"1x\"\n", "1\nLEA\n5\n\"00\"\n", "41\n"}) {
    folder_.Write("felev.vnk", file);
    Player& player = Start();
    player.Enter();
    player.Enter("lea");
    EXPECT_TRUE(ShowsAt(player, {1, 1}, "ERREUR"));
    // Compared character for character: an unreadable list must not be written over.
    EXPECT_EQ(PupilFile(), file);
  }
}

TEST_F(School, ADamagedListCanBeErasedAndIsKeptAside) {
  const std::string damaged = "2\nLEA\n5\n\"\"\n";
  folder_.Write("felev.vnk", damaged);
  Player& player = Start();
  OpenTeacherMenu(player);
  OpenList(player, "MAITRE");
  EXPECT_TRUE(Shows(player, "Liste illisible."));
  // The second entry erases the whole list. It has to be within reach although the list could not
  // be shown.
  player.Press({Down, Enter});
  player.Enter("OUI");
  EXPECT_EQ(PupilFile(), " 0 \n");
  // The old contents survive under another name, so erasing a damaged list does not destroy it.
  EXPECT_EQ(folder_.Read("felev.vnk.abime"), damaged);
}

TEST_F(School, AnybodySeesTheResults) {
  Player& player = Start();
  OpenTeacherMenu(player);
  player.Enter();
  EXPECT_TRUE(Shows(player, "Liste vide."));
  player.Press(Space);
  // Written while the program runs: the results must come from the file each time, not from a list
  // kept since the start. The empty list has closed the teacher's menu, hence the walk from the
  // main menu.
  Enrol(25);
  OpenTeacherMenu(player);
  player.Enter();
  EXPECT_TRUE(
      ShowsAt(player, {7, 2}, " 5  ELEVE 5          5         2     ║   25 ELEVE 25         25        2"_cp));
}

TEST_F(School, TheTeacherDeletesStraightAfterStartUp) {
  Enrol(5);
  Player& player = Start();
  OpenTeacherMenu(player);
  // Small letters do not open the code MAITRE. The beep leads back to the teacher's menu, where
  // the next attempt starts.
  OpenList(player, "maitre");
  EXPECT_EQ(player.Beeps(), 1);
  OpenList(player, "MAITRE");
  player.Enter();
  // Beyond the 5 pupils, so the number is asked again.
  player.Enter("6");
  // Without Shift, a French keyboard gives « " » on the key of 3; a rank takes no sign.
  player.Type("-");
  player.TypeOnFrenchDigitRow("3");
  EXPECT_TRUE(ShowsAt(player, {26, 40}, "  Tapez son numéro (ENTER = Retour)3 "_cp));
  player.Press(Enter);
  EXPECT_EQ(PupilFile(), ClassOf({1, 2, 4, 5}));
  // Pupil 4 moves up to rank 3, as the list is shown again after the deletion.
  EXPECT_TRUE(ShowsAt(player, {5, 2}, " 3  ELEVE 4"));
  player.Enter();
  // A letter is not taken as a rank, so Enter finds nothing typed and leads back to the teacher's
  // menu.
  player.Enter("x");

  // The second access code works too. \"Oui\" in mixed letters leaves the list alone, while
  // \"oui\" erases it.
  for (const std::string word : {"Oui", "oui"}) {
    OpenList(player, "craie");
    player.Press({Down, Enter});
    player.Enter(word);
    EXPECT_EQ(PupilFile(), word == "oui" ? " 0 \n" : ClassOf({1, 2, 4, 5}));
  }
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(School, OnePupilGoesToTheDiskette) {
  Enrol(3);
  const ClassFolder diskette;
  Player& player = Start({.diskettes = {diskette.Path()}});
  player.Press({Down, Enter});
  player.Enter("eleve 2");
  // The file is named after the pupil, with the blank turned into an underscore, and is itself a
  // class list of one.
  EXPECT_EQ(diskette.Read("ELEVE_2.vnk"), ClassOf({2}));
}

TEST_F(School, InformationPagesFollowOneAnother) {
  Player& player = Start();
  player.Press({Down, Down, Enter});
  for (const char* const heading : {" PRINCIPE DU JEU", " BUTS  PEDAGOGIQUES", " LE CODE", " LES SORTIES"}) {
    // Enter alone leads from one page to the next, with no arrow key in between; the one after the
    // loop leads back to the main menu.
    player.Enter();
    EXPECT_TRUE(ShowsAt(player, {1, 1}, heading));
    player.Enter();
  }
  player.Enter();
  EXPECT_TRUE(Shows(player, "QUITTER"));
  EXPECT_TRUE(RanCleanly(player));
}

}  // namespace
}  // namespace preau::storyindex
