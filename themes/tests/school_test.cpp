// Everything around the themes: menus, pupils, the list, the teacher's screens.
#include <filesystem>

#include "themes/tests/classroom_fixture.h"

namespace preau::themes {
namespace {

using enum Key;

class School : public InClass {
 protected:
  /// E1, E2 and so on.
  void Enrol(int count) {
    // The list file starts with the number of pupils; then come each name and its count of
    // recorded themes, here 0.
    std::string text = Number(count) + "\n";
    for (int i = 1; i <= count; ++i) text += "E" + std::to_string(i) + ",0\n";
    folder_.Write("feleves.brz", text);
  }

  int StoredCount() { return Count(LoadClassroom(folder_.Files()).pupils); }

  Player& OpenList(std::string_view code = "MAITRE") {
    Player& player = Start();
    player.Enter("d");
    player.Enter("c");
    player.Enter(code);
    return player;
  }
};

TEST_F(School, MainMenuInformsQuitsOnlyOnYesAndHandsOver) {
  Player& player = Start();
  player.Enter("c");
  player.Type("   ");
  EXPECT_TRUE(Shows(player, "Sorties du logiciel:"));
  player.Press({Space, F1, Escape});
  EXPECT_TRUE(ShowsAt(player, {25, 2}, "QUITTER ?"));
  player.Type("n");
  player.Press({End, F1});
  player.Type("o");
  EXPECT_EQ(player.Ended(), Ending::Quit);
  EXPECT_TRUE(RanCleanly(player));

  Start().Enter("e");
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

TEST_F(School, OnlyANewPupilWithAKeepableNameIsRegistered) {
  struct Case {
    const char* name;
    const char* answer;
    const char* reply;
    /// Of the press-a-key line: white hardly shows on grey.
    Colour key_line;
  };
  Player& player = Start();
  player.Enter();
  // One run of the program serves the three cases: a name that the pupil does not register, one
  // that cannot be kept, and one that is. The list at the end must hold the last alone.
  for (const auto& [name, answer, reply, key_line] : {Case{"max", "a", "comme la derni", kDarkGrey},
                                                      {"a\"b", "b", "pas t'inscrire", kWhite},
                                                      {"Zoé"_cp, "b", "Ton travail", kWhite}}) {
    player.Enter(name);
    player.Enter(answer);
    EXPECT_TRUE(Shows(player, reply));
    EXPECT_TRUE(ShowsAt(player, {25, 2}, "Pour continuer, appuie sur une touche."));
    EXPECT_EQ(player.InkAt({25, 2}).fg, key_line) << name;
    player.Press(Space);
  }
  player.Press(Escape);
  EXPECT_TRUE(Shows(player, "Ecris ton nom."));
  // The name is stored in capitals and without its accent.
  EXPECT_EQ(folder_.Read("feleves.brz"), " 1 \n\"ZOE\"\n 0 \n");
}

TEST_F(School, AFullClassStillKnowsItsPupils) {
  Enrol(kMostPupils);
  Player& player = Start();
  player.Enter();
  player.Enter("max");
  EXPECT_TRUE(Shows(player, "Il y a déjà 40 élèves inscrits"_cp));
  EXPECT_EQ(player.InkAt({25, 2}), (Ink{kDarkGrey, kGrey}));
  player.Enter();
  // Typed in small letters, the name of the last pupil enrolled is still found.
  player.Enter("e40");
  EXPECT_TRUE(player.Glimpsed(" Bonjour E40"));
  EXPECT_TRUE(Shows(player, "Ton travail"));
}

TEST_F(School, StatusesShowInTheMenuToTheTeacherAndOnPaperAfterARestart) {
  // After the count of 4, ZOE has pairs of theme and status: 20 with 3, 1 with 3, 2 with 1 and 4
  // with 0. Leaving theme 1 in the first session must turn its 3, a success, into « abandon ».
  folder_.Write("feleves.brz", "2\nZOE,4,20,3,1,3,2,1,4,0\nMAX,0\n");
  LogIn("zoe").Press({Enter, Enter, Escape, Down, Enter});

  // A new start, so what shows now was read from the file.
  Player& pupil = LogIn("zoe");
  EXPECT_TRUE(ShowsAt(pupil, {3, 2}, "**→ Avion"_cp));
  EXPECT_EQ(pupil.InkAt({3, 2}).fg, kLightCyan);
  EXPECT_EQ(pupil.InkAt({4, 2}).fg, kLightRed);
  EXPECT_EQ(pupil.InkAt({22, 2}).fg, kLightGreen);
  EXPECT_TRUE(ShowsAt(pupil, {6, 2}, "    Electricit"));

  Player& teacher = Start();
  teacher.Enter("d");
  teacher.Press({Enter, Enter});
  EXPECT_TRUE(ShowsAt(teacher, {3, 40}, "abandon "));
  EXPECT_TRUE(ShowsAt(teacher, {4, 40}, "à refaire"_cp));
  EXPECT_TRUE(ShowsAt(teacher, {6, 40}, "pas fait"));
  EXPECT_TRUE(ShowsAt(teacher, {22, 40}, "réussi  "_cp));
  // Space leaves the results and Escape the chooser; Down and Enter choose the printing, and the
  // last Enter answers the request to connect the printer.
  teacher.Press({Space, Escape, Down, Enter, Enter});
  EXPECT_TRUE(Shows(teacher, "Imprimer les"));
  const auto line = [](const char* title, const char* status) { return Blanks(9) + Padded(title, 40) + status; };
  // The paper follows the order of the slots, so theme 20 comes before theme 1.
  EXPECT_EQ(Split(folder_.Printed(), '\n'),
            (std::vector<std::string>{"B  R  U  Z             RESULTATS DU 09-15-2025", "==========", "ZOE",
                                      line("Volcan", "réussite"_cp), line("Avion", "abandon"),
                                      line("Baleine", "à refaire"_cp), "         Electricité"_cp, Repeat('-', 80),
                                      "MAX", Repeat('-', 80)}));
}

TEST_F(School, EitherCodeOpensTheListAndNothingElseDoes) {
  folder_.Write("systeme.brz", "0,un,deux,0,0,0,x\n");
  for (const std::string code : {"un", "deux", "UN", ""}) {
    Player& player = OpenList(code);
    EXPECT_TRUE(Shows(player, code == "UN" || code.empty() ? "TRAVAIL des" : "MODIFICATION"));
    EXPECT_EQ(player.Beeps(), code == "UN" ? 1 : 0);
  }
}

TEST_F(School, PupilsAreDeletedOneByOne) {
  Enrol(25);
  Player& player = OpenList();
  // Two steps down lead to E3, and Right to the next column, 20 names further: E23.
  player.Press({Enter, Down, Down, Right, Enter});
  EXPECT_TRUE(Shows(player, "suppression de E23? "));
  // The menu opens on NON, so Down is needed to delete; Enter alone, further on, keeps the pupil.
  player.Press({Down, Enter});
  EXPECT_TRUE(ShowsAt(player, {5, 50}, "  E24"));
  player.Press({Enter, Enter});
  EXPECT_EQ(StoredCount(), 24);
  EXPECT_TRUE(RanCleanly(player));

  Enrol(1);
  // Deleting the last name ends the loop by itself, without Escape, and the teacher's menu is
  // back.
  OpenList().Press({Enter, Enter, Down, Enter});
  EXPECT_TRUE(Shows(*player_, "Imprimer les"));
  EXPECT_EQ(StoredCount(), 0);
  OpenList().Enter();
  EXPECT_TRUE(Shows(*player_, "LISTE VIDE"));
}

TEST_F(School, TheListIsEmptiedOnlyOnAPlainYes) {
  Enrol(2);
  // The refused word comes first, and Enrol is not repeated, so the second run shows that two
  // pupils were still there to clear.
  for (const std::string word : {"Oui", "oui"}) {
    Player& player = OpenList();
    player.Enter("b");
    player.Enter(word);
    EXPECT_EQ(StoredCount(), word == "oui" ? 0 : 2);
    EXPECT_TRUE(RanCleanly(player));
  }
}

TEST_F(School, TheDisketteGetsAListOfOnePupil) {
  folder_.Write("feleves.brz", "2\nMAX,0\nZOE,1,20,3\n");
  const ClassFolder diskette;
  Player& player = Start({.diskettes = {diskette.Path()}});
  player.Enter("b");
  player.Enter("zoe");
  // ZOE's record alone is written, in a file named after her and with a count of 1.
  EXPECT_EQ(diskette.Read("ZOE.brz"), " 1 \n\"ZOE\"\n 1 \n 20 \n 3 \n");
}

TEST_F(School, ItDoesNotStartWithoutItsSettingsAndAWholeList) {
  const auto expect_refusal = [&](const char* file) {
    Player& player = Start();
    EXPECT_TRUE(Shows(player, file));
    EXPECT_EQ(Count(player.Log().failures), 1);
    player.Enter();
    EXPECT_EQ(player.Ended(), Ending::Failed);
  };
  // In turn: fewer pupils than announced, a theme above 20, a status above 3, and theme 1 recorded
  // twice.
  for (const char* const list : {"2\nZOE,0\n", "1\nZOE,1,21,3\n", "1\nZOE,1,1,4\n", "1\nZOE,2,1,3,1,2\n"}) {
    folder_.Write("feleves.brz", list);
    expect_refusal("feleves.brz");
    // A list that is refused must not be overwritten.
    EXPECT_EQ(folder_.Read("feleves.brz"), list);
  }
  // The list is not put back for the second pass, so the settings must be named even when both
  // files were removed.
  for (const char* const file : {"feleves.brz", "systeme.brz"}) {
    folder_.Files().Remove(file);
    expect_refusal(file);
  }
}

TEST_F(School, AResultThatCannotBeSavedIsNeitherAnnouncedNorKept) {
  Player& player = Open(1);
  // A folder stands where the new list would be written.
  std::filesystem::create_directory(folder_.Path() + "/.feleves.brz.tmp");
  player.Press({Enter, Escape, Down, Enter});
  EXPECT_TRUE(Shows(player, "THEME ABSENT"));
  player.Press({Space, Enter});
  player.Enter("zoe");
  player.Enter();
  EXPECT_TRUE(Shows(player, "Volcan"));
  // The program has not been restarted, so this shows that the result was not kept in memory
  // either.
  EXPECT_FALSE(Shows(player, "**"));
}

}  // namespace
}  // namespace preau::themes
