// Everything around the series: menus, pupils, the diskette, the teacher's screens.
#include <filesystem>

#include "operations/tests/classroom_fixture.h"

namespace preau::operations {
namespace {

using enum Key;

class School : public InClass {
 protected:
  // The "n" answers the question that follows an unknown name and enrols the pupil. A bare Enter
  // there, as tried below with zoe, asks for the name used last time and enrols nobody.
  static void Register(Player& player, std::string_view name) {
    player.Enter(name);
    player.Enter("n");
  }

  // The code is typed in lower case on purpose: CheckAccessCode puts the reply in capitals before
  // comparing it with MAITRE.
  static void OpenListMenu(Player& player) {
    player.Pick(kResults);
    player.Enter("m");
    player.Enter("maitre");
  }

  /// Goes through fields of the custom form. An empty text keeps what is proposed.
  static void Fill(Player& player, const std::vector<std::string>& fields) {
    for (const std::string& field : fields) {
      // Clears a proposed text of nine characters at most; a longer one would not be wholly erased
      // before the new text is typed.
      for (int i = 0; i < 9 && !field.empty(); ++i) player.Press(Backspace);
      player.Enter(field);
    }
  }

  static std::vector<std::string> Names(int count) {
    std::vector<std::string> names(count);
    // Counting from 10 keeps the names equally long, so that alphabetical and numerical order
    // agree for up to 90 of them.
    for (int i = 0; i < count; ++i) names[i] = "ELEVE" + std::to_string(i + 10);
    return names;
  }
};

TEST_F(School, MainMenuQuitsOnlyOnYesAndHandsOverAtOnce) {
  Player& player = Start();
  player.Type("q");
  EXPECT_EQ(player.Beeps(), 1);
  player.Press({F3, Escape});
  EXPECT_TRUE(ShowsAt(player, {30, 2}, "QUITTER ?  Confirmez  O/N "));
  player.Type("n");
  player.Pick(kQuit);
  player.Type("o");
  EXPECT_EQ(player.Ended(), Ending::Quit);

  // No O/N question comes between the choice and the end of the program, unlike quitting above.
  Start().Pick(kLauncher);
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

TEST_F(School, LevelAndRecordAreFoundAgainAfterARestart) {
  // The last number is the record. At 37 it is one below what this series earns: 2 points for the
  // question first answered "0", then nine times 4, which makes 38.
  folder_.Write("systeme.vlt", "7\nCM1\nMAITRE\n1,2,3,37\n");
  Player& player = Start();
  player.Enter();
  Register(player, "Marie-Lou");
  player.Press({Space, Enter});
  player.Enter("0");
  AnswerRightly(player, kSeriesLength);
  EXPECT_TRUE(ShowsAt(player, {6, 11}, "R E C O R D     B A T T U"));
  EXPECT_TRUE(ShowsAt(player, {8, 19}, "  Tu pourras jouer au niveau supérieur."_cp));
  // One letter stands for the level of each kind of operation: A is not yet worked, B level 1, C
  // level 2. The first kind began at 1 and rose once; the 103 others are untouched.
  EXPECT_EQ(folder_.Read("feleves.vlt"), " 1 \nMARIE-LOU\n 38 \nC" + Repeat('A', 103) + "\n");
  EXPECT_EQ(folder_.Read("systeme.vlt"), " 7 \nCM1\nMAITRE\n 1             2             3             38 \n");

  Player& next_day = Start();
  next_day.Pick(kResults);
  next_day.Press({Enter, Enter});
  EXPECT_TRUE(ShowsAt(next_day, {1, 35}, "Score de MARIE-LOU : 38   Record = 38"));
  EXPECT_TRUE(ShowsAt(next_day, {4, 41}, " 2        -"));
}

TEST_F(School, NamesThatCannotBeKeptAndAFullClassAreRefused) {
  Player& player = Start();
  player.Enter();
  Register(player, "a,b");
  EXPECT_TRUE(Shows(player, "pas t'inscrire"));
  player.Press(Space);
  player.Enter("zoe");
  player.Enter();
  EXPECT_TRUE(Shows(player, "comme la dernière fois."_cp));
  player.Press(Space);
  EXPECT_TRUE(Pupils().empty());

  // The list is filled while the program is already running, so the refusal depends on the list
  // being read again at registration.
  Enrol(Names(kMostPupils));
  Register(player, "zoe");
  EXPECT_TRUE(ShowsAt(player, {25, 9}, "Il y a déjà 50 élèves"_cp));
  EXPECT_EQ(Count(Pupils()), kMostPupils);
}

TEST_F(School, MissingOrDamagedFilesLeadBackToTheMenu) {
  folder_.Files().Remove("fond.bas");
  // Three level letters stand where each kind of operation needs its own, so the list cannot be
  // read.
  folder_.Write("feleves.vlt", "1\nZOE\n3\nABZ\n");
  Player& player = Start();
  EXPECT_TRUE(Shows(player, "ERREUR"));
  player.Press({Space, Enter});
  player.Enter("leo");
  EXPECT_TRUE(Shows(player, "ERREUR"));
  player.Press(Space);
  OpenListMenu(player);
  player.Enter("r");
  player.Type("o");
  EXPECT_EQ(folder_.Read("feleves.vlt"), " 0 \n");
  // The unreadable list is set aside byte for byte under another name before the empty one takes
  // its place. A sound list leaves no such copy, as the deletion test checks.
  EXPECT_EQ(folder_.Read("feleves.vlt.abime"), "1\nZOE\n3\nABZ\n");
}

TEST_F(School, ALongListScrollsAndKeepsItsPlace) {
  Enrol(Names(25));
  Player& player = Start();
  player.Pick(kResults);
  player.Enter();
  EXPECT_TRUE(ShowsAt(player, {24, 5}, "ELEVE29  ↓"_cp));
  // Items count from 0. PageDown goes from 0 to 20, but the window stops with item 5 at the top,
  // the last position for 25 items of which 20 show. Down then reaches item 21, ELEVE31.
  player.Press({PageDown, Down, Enter});
  EXPECT_TRUE(Shows(player, "Score de ELEVE31"));
  player.Press(Space);
  // The menu is built anew with item 21 on its bottom row, so the top row holds item 2, ELEVE12,
  // and no longer ELEVE15.
  EXPECT_TRUE(ShowsAt(player, {5, 5}, "ELEVE12  ↑"_cp));
  // PageUp leads from item 21 to 1, the first Up to 0, and the second Up beeps at the end of the
  // list.
  player.Press({PageUp, Up, Up});
  EXPECT_EQ(player.Beeps(), 1);
  EXPECT_TRUE(ShowsAt(player, {5, 5}, "ELEVE10   "));
}

TEST_F(School, OnlyTheCodeLetsPupilsBeDeleted) {
  Enrol({"LEO", "ZOE"}, 3, 50);
  folder_.Write("systeme.vlt", "0\nx\nMAITRE\n0 0 0 50\n");
  Player& player = Start();
  player.Pick(kResults);
  player.Enter("m");
  player.Enter("eleve");
  EXPECT_TRUE(Shows(player, " RESULTATS "));
  player.Press(Escape);
  OpenListMenu(player);
  // The first round declines and must leave both pupils; the second confirms and removes LEO
  // alone.
  for (const char* const reply : {"n", "o"}) {
    player.Press({Enter, Enter});
    player.Type(reply);
  }
  ASSERT_EQ(Count(Pupils()), 1);
  EXPECT_EQ(Pupils().front().name, "ZOE");

  player.Enter("r");
  player.Type("O");
  EXPECT_TRUE(Pupils().empty());
  // Emptying the list also puts the record of 50 back to zero.
  EXPECT_TRUE(folder_.Read("systeme.vlt").ends_with(" 0 \n"));
  EXPECT_TRUE(folder_.Files().List("*.abime").empty());
  player.Press(Space);
  player.Pick(kResults);
  player.Enter();
  EXPECT_TRUE(Shows(player, "LA LISTE EST VIDE."));
}

TEST_F(School, ADisketteCarriesItsOwnersResults) {
  Enrol({"LEO", "ZOE"}, 1, 5);
  ClassFolder diskette;
  const auto switch_storage = [](Player& player) {
    player.Pick(kDiskette);
    player.Press(Space);
  };
  // The first turn starts from the list's entry, 5 points and level 1, and the second from what
  // the diskette holds: 5 + 40 = 45, then 45 + 40 = 85, with the level letter going from B to C to
  // D.
  for (const char* const results : {"ZOE\n 45 \nCB", "ZOE\n 85 \nDB"}) {
    Player& player = Start({.diskettes = {diskette.Path()}});
    switch_storage(player);
    OpenGrid(player, "zoe");
    player.Enter();
    AnswerRightly(player, kSeriesLength);
    EXPECT_TRUE(diskette.Read("voltial.res").starts_with(results));
  }
  // The list keeps its old score, because Turn::Save writes to the diskette instead of the list.
  EXPECT_EQ(Pupils()[1].score, 5);

  Player& player = Start({.diskettes = {diskette.Path()}});
  switch_storage(player);
  player.Enter();
  player.Enter("leo");
  EXPECT_TRUE(Shows(player, "résultats de ZOE."_cp));
  player.Press(Space);
  // Choosing the diskette item again goes back to the pupil list, where LEO can work.
  switch_storage(player);
  OpenGrid(player, "leo");
  EXPECT_TRUE(Shows(player, "TABLES d'addition"));
}

TEST_F(School, ADamagedOrExchangedDisketteIsLeftAsItIs) {
  Enrol({"ZOE"});
  ClassFolder diskette;
  Player& player = Start({.diskettes = {diskette.Path()}});
  player.Pick(kDiskette);
  player.Press(Space);
  OpenGrid(player, "zoe");
  player.Enter();
  const std::string leo = "LEO\n7\n" + Repeat('B', kKindCount) + "\n";
  // The diskette is exchanged in the middle of a turn, after the save that precedes the work. The
  // save at the end must notice the other owner and leave LEO's results alone.
  diskette.Write("voltial.res", leo);
  AnswerRightly(player, kSeriesLength);
  EXPECT_TRUE(Shows(player, "ERREUR"));
  EXPECT_EQ(diskette.Read("voltial.res"), leo);

  diskette.Write("voltial.res", "ZOE\n7\nBB");
  player.Press({Space, Enter});
  player.Enter("zoe");
  EXPECT_TRUE(Shows(player, "ERREUR"));
  EXPECT_EQ(diskette.Read("voltial.res"), "ZOE\n7\nBB");
}

TEST_F(School, ACustomOperationIsMadeCorrectedAndPlayedButNotRecorded) {
  Enrol({"ZOE"});
  Player& player = Start();
  player.Pick(kCustom);
  player.Enter("c");
  player.Enter("maitre");
  // There is one text more than the form has fields: 1,55 has two decimals where one was
  // announced, so it is refused and 1,5 answers the same field. From 1.5 to 2 there are at most
  // six values with one decimal, and the other operand is fixed at 2, so ten calculations cannot
  // be found.
  Fill(player, {"Doubles", "x", "", "1", "1,55", "1,5", "2", "", "", "2", "2", "", "", "10"});
  EXPECT_TRUE(Shows(player, "ne donne pas dix calculs"));
  EXPECT_EQ(folder_.Read("mesure.vlt"), "0\n");
  player.Press(Space);
  Fill(player, {"", "", "", "", "", "9,5", "", "", "", "", "", "", ""});
  player.Press(Space);
  player.Enter("m");
  player.Enter();
  // The seventh field is the first operand's step. From 1.5 to 9.5 by 0.5 gives 17 values, enough
  // for a series.
  Fill(player, {"", "", "", "", "", "", "0,5", "", "", "", "", "", ""});
  EXPECT_EQ(folder_.Read("mesure.vlt"), " 1 \n\"Doubles\"\n\"x\"\n\"1/1.5/9.5/0.5/0/2/2/1/0/10\"\n");

  const std::string before = folder_.Read("feleves.vlt") + folder_.Read("systeme.vlt");
  Player& pupil = Start();
  pupil.Pick(kCustom);
  pupil.Enter("m");
  pupil.Enter("zoe");
  EXPECT_TRUE(Shows(pupil, " SUR MESURE "));
  pupil.Enter("t");
  pupil.Enter();
  pupil.Enter("zoe");
  pupil.Press(Space);
  EXPECT_TRUE(ReadQuestion(pupil).ends_with("x2"));
  // The operation allows 10 seconds, so the first answer comes late. It earns 3 points instead of
  // 4 and no joker, hence 39 points, praise without the champion's headline, and 9 jokers.
  pupil.Wait(10.5s);
  AnswerRightly(pupil, kSeriesLength);
  EXPECT_TRUE(Shows(pupil, "C'est très bien."_cp));
  EXPECT_TRUE(Shows(pupil, " 9 jokers"));
  EXPECT_EQ(folder_.Read("feleves.vlt") + folder_.Read("systeme.vlt"), before);
  EXPECT_TRUE(RanCleanly(pupil));
}

TEST_F(School, ACustomOperationThatCannotBeSavedComesBackFilledIn) {
  Player& player = Start();
  player.Pick(kCustom);
  player.Enter("c");
  player.Enter("maitre");
  // A folder stands where the new file would be written.
  const std::string blocker = folder_.Path() + "/.mesure.vlt.tmp";
  std::filesystem::create_directory(blocker);
  Fill(player, {"Doubles", "x", "", "1", "1,5", "9,5", "0,5", "", "2", "2", "", "", "10"});
  EXPECT_TRUE(Shows(player, "L'opération n'a pas pu être enregistrée."_cp));
  EXPECT_EQ(folder_.Read("mesure.vlt"), "0\n");

  std::filesystem::remove(blocker);
  player.Press(Space);
  EXPECT_TRUE(Shows(player, "Doubles"));
  // Thirteen empty texts accept each field as proposed, so the saved line proves that nothing
  // typed before the failure was lost.
  Fill(player, std::vector<std::string>(13));
  EXPECT_TRUE(Shows(player, "L'opération est enregistrée."_cp));
  EXPECT_EQ(folder_.Read("mesure.vlt"), " 1 \n\"Doubles\"\n\"x\"\n\"1/1.5/9.5/0.5/0/2/2/1/0/10\"\n");
}

}  // namespace

}  // namespace preau::operations
