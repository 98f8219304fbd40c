// Everything around the game: menus, pupils, the rules and the teacher's screens.
#include "cabinet/tests/classroom_fixture.h"

namespace preau::cabinet {
namespace {

using enum Key;

class School : public InClass {
 protected:
  /// ELEVE1, ELEVE2 and so on, all at level 3.
  void Enrol(int count) {
    std::string list = Number(count) + "\n";
    // std::to_string gives bare digits, while Number puts a space on either side, as the saved
    // file has it.
    for (int i = 1; i <= count; ++i) list += "ELEVE" + std::to_string(i) + "\n 3 \n";
    folder_.Write("felev.tlv", list);
  }

  Player& OpenTeacherMenu() {
    // Three steps down from the first item reach the results, the fourth.
    Start().Press({Down, Down, Down, Enter});
    return *player_;
  }

  Player& TryCode(std::string_view code) {
    OpenTeacherMenu().Press({Down, Enter});
    player_->Enter(code);
    return *player_;
  }

  /// From the name screen.
  void Register(std::string_view name) {
    player_->Enter(name);
    // Escape must leave the question open; Down and Enter then answer that she has not played
    // before.
    player_->Press({Escape, Down, Enter});
  }
};

TEST_F(School, MainMenuStopsAtItsEndsQuitsOnlyOnYesAndHandsOver) {
  Player& player = Start();
  EXPECT_TRUE(ShowsAt(player, {1, 70}, "Préau"_cp));
  player.Press(Up);
  EXPECT_EQ(player.Beeps(), 1);
  player.Press(Escape);
  player.Type("n");
  player.Press({End, F1, Enter});
  player.Type("o");
  EXPECT_EQ(player.Ended(), Ending::Quit);

  // The item above the last hands over to the launcher, without a question.
  Start().Press({End, Up, Enter});
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

TEST_F(School, ANewPupilIsSavedAtOnceUnlessTheNameCannotBeKept) {
  Player& player = Start();
  player.Enter();
  player.Enter("zoe");
  player.Enter();
  EXPECT_FALSE(Shows(player, "ZOE")) << "she has played before: the name is asked again";
  Register("a,b");
  EXPECT_TRUE(Shows(player, "pas t'inscrire"));
  player.Press(Space);
  Register("Marie Lou");
  EXPECT_TRUE(Shows(player, "Tu vas jouer au niveau 1."));
  // The name is kept in capitals and is in the file before the game begins.
  EXPECT_EQ(PupilList(), " 1 \nMARIE LOU\n 1 \n");
}

TEST_F(School, AFullClassIsRefused) {
  Enrol(40);
  const std::string before = PupilList();
  Start().Enter();
  Register("zoe");
  EXPECT_TRUE(Shows(*player_, "Impossible d'enregistrer plus de 40 élèves."_cp));
  EXPECT_EQ(PupilList(), before);
}

TEST_F(School, ResultsRunOverTwoColumns) {
  OpenTeacherMenu().Enter();
  EXPECT_TRUE(Shows(*player_, "...Liste vide."));
  Enrol(25);
  OpenTeacherMenu().Enter();
  // ELEVE20 has index 19 and ends the first column at row 3 + 19 = 22. ELEVE25 has index 24 and
  // stands at row 7 of the second.
  EXPECT_TRUE(ShowsAt(*player_, {22, 2}, " 20 ELEVE20          3 "));
  EXPECT_TRUE(ShowsAt(*player_, {7, 42}, " 25 ELEVE25          3 "));
}

TEST_F(School, EitherCodeOpensTheListAndNothingElseDoes) {
  folder_.Write("systeme.tlv", "0,CRAIE,ardoise,x,0,0,0,0,0\n");
  EXPECT_TRUE(Shows(TryCode("CRAIE"), "Supprimer un nom"));
  EXPECT_TRUE(Shows(TryCode("ardoise"), "Supprimer un nom"));
  // Capitals count in a code. By now the refusal has passed and the main menu is back, so the
  // message can only be glimpsed.
  EXPECT_TRUE(TryCode("craie").Glimpsed(" MAUVAIS CODE "));
  EXPECT_TRUE(Shows(*player_, "T O L V E N A"));
}

TEST_F(School, TheTeacherDeletesOnePupilOrAll) {
  Enrol(3);
  Player& player = TryCode("MAITRE");
  player.Enter();
  // With three pupils 4 is out of range, so the number is asked for again and 2 is the one that
  // counts.
  player.Enter("4");
  player.Enter("2");
  const std::string two_left = " 2 \nELEVE1\n 3 \nELEVE3\n 3 \n";
  EXPECT_EQ(PupilList(), two_left);
  EXPECT_TRUE(RanCleanly(player));

  // The order matters: the refused reply must find two pupils still there, as the accepted one
  // empties the list.
  for (const std::string_view reply : {"Oui", "oui"}) {
    TryCode("MAITRE").Press({Down, Enter});
    player_->Enter(reply);
    EXPECT_EQ(PupilList(), reply == "oui" ? " 0 \n" : two_left);
  }
}

TEST_F(School, AfterADeletionTheMenuHidesNobody) {
  // Sixteen names are the most for a single column, 17 the first to need the narrow ones, and 39
  // the most that a full class can leave.
  for (const int left : {16, 17, 39}) {
    Enrol(left + 1);
    Player& player = TryCode("MAITRE");
    player.Enter();
    player.Enter("1");
    EXPECT_TRUE(Shows(player, "Supprimer un nom"));
    for (int i = 1; i <= left; ++i) {
      // Number 1 was deleted, so the names left start at ELEVE2. The spaces around each keep
      // ELEVE2 from matching ELEVE20.
      EXPECT_TRUE(Shows(player, " ELEVE" + std::to_string(i + 1) + " "));
    }
  }
}

TEST_F(School, ADamagedListKeepsWhatWasReadAndIsCopiedAside) {
  // TOM's level 11 is above the top level, so reading stops there. LEA is kept, while TOM and ZOE
  // survive only in the copy.
  const std::string damaged = "3\nLEA\n2\nTOM\n11\nZOE\n5\n";
  folder_.Write("felev.tlv", damaged);
  Player& player = Start();
  EXPECT_TRUE(ShowsAt(player, {1, 1}, "ERREUR"));
  player.Press({Space, Enter});
  Register("max");
  EXPECT_EQ(PupilList(), " 2 \nLEA\n 2 \nMAX\n 1 \n");
  EXPECT_EQ(folder_.Read("felev.tlv.abime"), damaged);
}

TEST_F(School, TheDisketteGetsOnePupilsLevel) {
  Enrol(3);
  const ClassFolder diskette;
  Player& player = Start({.diskettes = {diskette.Path()}});
  player.Enter("t");
  player.Enter("eleve2");
  // The file has the layout of the class list, with a count of 1.
  EXPECT_EQ(diskette.Read("ELEVE2.tlv"), " 1 \nELEVE2\n 3 \n");
}

TEST_F(School, TheRulesWorkTheirExampleAndLeadBackToTheMenu) {
  Player& player = Start();
  player.Press({Down, Down, Enter, Space, Space, Space, Space});
  // Each result is the start of the next sum: 24 gives 26, and 26 then gives 28.
  EXPECT_TRUE(ShowsAt(player, {12, 52}, " 24 + 2 =  26 ←←←"_cp));
  player.Press({Space, Space});
  EXPECT_TRUE(ShowsAt(player, {12, 52}, " 26 + 2 =  28    "));
  player.Press({Space, Space, Space});
  EXPECT_TRUE(Shows(player, "T O L V E N A"));
  EXPECT_TRUE(RanCleanly(player));
}

}  // namespace

}  // namespace preau::cabinet
