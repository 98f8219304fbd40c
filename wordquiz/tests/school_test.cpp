// Everything around the games: menus, the grid, the lexicon, unfinished themes and records.
#include <filesystem>

#include "wordquiz/classroom.h"
#include "wordquiz/tests/classroom_fixture.h"

namespace preau::wordquiz {
namespace {

using enum Key;

/// One small theme: a hangman, a question without a game but with a picture question, and a wall.
class School : public InClass {
 protected:
  // In the grid, 3 columns and 1 row are followed by question and colour for each cell. Question 0
  // has no type, which makes the third cell the wall. In the last line of the questions, 04 before
  // "Pattes" is the answer to the picture question.
  School() {
    folder_.Write("catalog.krv", "1\nmini,Le chat\n");
    folder_.Write("records.krv", "25,TOM\n");
    folder_.Write("minig.krv", "3,1\n1,9,2,9,0,0\nCHAT,214,0,0\navions.png\n0\n1,1\n0\n2\n5,4\n");
    folder_.Write("minil.krv", "2\nCHAT,Il miaule.\nOS,Il est dur.\n");
    folder_.Write("minid.krv", "x,01Qui miaule ?/,01chat/,011/,000\nx,00,01OS/,00,020\nx,00,00,00,01104Pattes ?\n");
  }

  /// Earns 10 points on the first cell, and stops on the results.
  static void PlayAndStop(Player& player, std::string_view name) {
    // The two letters of OS earn 5 each. Space then leaves the documentation, and Escape on the
    // grid stops the theme.
    OpenTheme(player, name);
    player.Enter();
    player.Type("os");
    player.Press({Space, Escape});
  }

  // Read from the file each time, so it tells what was really written and not what the program
  // holds in memory.
  UnfinishedList Saved() {
    UnfinishedList list;
    LoadUnfinished(folder_.Files(), list);
    return list;
  }
};

TEST_F(School, MainMenuQuitsOnlyOnYesAndHandsOverAtOnce) {
  Player& player = Start();
  ChooseItem(player, 2);
  EXPECT_TRUE(Shows(player, "prévu pour 25 élèves."_cp));
  player.Press({Space, Escape});
  // "n" refuses to quit, and the menu must still work: the next keys ask again, and "o" accepts.
  player.Type("n");
  player.Press({Up, Enter});
  player.Type("o");
  EXPECT_EQ(player.Ended(), Ending::Quit);

  // This choice ends the program without a question, unlike quitting.
  ChooseItem(Start(), 5);
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

TEST_F(School, AStoppedThemeIsResumedAfterARestartAndBeatsTheRecord) {
  // The list before anyone has stopped. Finishing the theme must bring the file back to exactly
  // this text.
  const std::string free_slots = folder_.Read("feleves.krv");
  PlayAndStop(Start(), "lea");
  EXPECT_TRUE(Shows(*player_, "Tu n'as pas battu le record de TOM."));
  // The entry goes in the last slot: name, theme 1, 10 points, 3 columns, 1 row, then the cells,
  // with 99 for the one that is done.
  EXPECT_TRUE(folder_.Read("feleves.krv").ends_with("\"LEA\"\n 1 \n 10 \n 3 \n 1 \n 99 \n 4 \n 0 \n"));

  Player& player = Start();
  player.Enter();
  player.Enter("Lea");
  EXPECT_TRUE(Shows(player, "La dernière fois, tu n'as pas fini Le chat."_cp));
  // The x is no answer to a yes or no question and must change nothing; the o accepts.
  player.Type("xo  ");
  player.Enter();
  EXPECT_TRUE(Shows(player, "Inutile"));
  // The first Right reaches the second cell, and the second one runs into the wall, which gives
  // the single beep.
  player.Press({Right, Right});
  EXPECT_EQ(player.Beeps(), 1);
  player.Enter();
  player.Enter("3");
  player.Enter("4");
  player.Press({Space, Enter});
  // The 10 points saved, plus 16 for the second cell and the recapitulation, beat the record of
  // 25.
  EXPECT_TRUE(Shows(player, "Tu as obtenu 26 points,"));
  EXPECT_TRUE(Shows(player, "Tu as battu le record."));
  EXPECT_EQ(folder_.Read("records.krv"), " 26 \n\"LEA\"\n");
  EXPECT_EQ(folder_.Read("feleves.krv"), free_slots);
  EXPECT_TRUE(RanCleanly(player));
}

// Without Shift, a French keyboard gives « & » and « - » on the keys of 1 and 6: a count takes no sign.
TEST_F(School, APictureQuestionIsAnsweredOnAFrenchKeyboard) {
  // Same theme, but the answer is now 16, so that both of the keys named above are needed.
  folder_.Write("minid.krv", "x,01Qui miaule ?/,01chat/,011/,000\nx,00,01OS/,00,020\nx,00,00,00,01116Pattes ?\n");
  Player& player = Start();
  OpenTheme(player, "lea");
  player.Press({Right, Enter});
  EXPECT_TRUE(Shows(player, "Pattes ? ( 0 si tu ne sais pas)"));
  player.TypeOnFrenchDigitRow("16");
  EXPECT_TRUE(ShowsAt(player, {28, 40}, "16 "));
  player.Press(Enter);
  EXPECT_TRUE(Shows(player, "C'est juste."));
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(School, PointsAreWrittenAsFrenchCountsThem) {
  // Each pupil stops the theme on 10 points, takes it up with other points, and stops again or finishes it.
  const struct {
    std::string name;
    int points;
    std::vector<std::string> keys;
    std::string result;
  } kCases[] = {
      {"LEA", 1, {"o  ", "Esc"}, "Tu as obtenu 1 point,"},
      {"ZOE",
       -341,
       {"xo  ", "Enter", "Right", "Right", "Enter", "3", "Enter", "4", "Enter", "Space", "Enter"},
       "Tu as obtenu -325 points,"},
  };
  for (const auto& [name, points, keys, result] : kCases) {
    SCOPED_TRACE(name);
    PlayAndStop(Start(), name);
    std::string saved = folder_.Read("feleves.krv");
    const std::string ten_points = "\"" + name + "\"\n 1 \n 10 \n";
    // Checked first, because `replace` with a position of `npos` would throw instead of failing
    // the test with a clear message.
    ASSERT_NE(saved.find(ten_points), std::string::npos);
    saved.replace(saved.find(ten_points), ten_points.size(), "\"" + name + "\"\n 1 \n" + Number(points) + "\n");
    folder_.Write("feleves.krv", saved);

    Player& player = Start();
    player.Enter();
    player.Enter(name);
    for (const std::string& key : keys) {
      // A string that names a key is pressed as that key; any other is typed character by
      // character.
      if (const std::optional<Key> named = KeyNamed(key)) {
        player.Press(*named);
      } else {
        player.Type(key);
      }
    }
    EXPECT_TRUE(Shows(player, result));
    EXPECT_TRUE(Shows(player, "Ce record est de 25 points."));
  }
}

TEST_F(School, ARecordThatNobodyHoldsNamesNobody) {
  PlayAndStop(Start(), "zoe");
  std::string saved = folder_.Read("feleves.krv");
  const std::string ten_points = "\"ZOE\"\n 1 \n 10 \n";
  ASSERT_NE(saved.find(ten_points), std::string::npos);
  saved.replace(saved.find(ten_points), ten_points.size(), "\"ZOE\"\n 1 \n-341\n");
  folder_.Write("feleves.krv", saved);

  Player& player = Start();
  // The reset leaves a record of 0 with no name. The final -325 does not beat it, so the name must
  // still be empty in the file at the end.
  ChooseItem(player, 4);
  player.Enter("MAITRE");
  player.Enter("oui");
  player.Press(Space);
  ChooseItem(player, 0);
  player.Enter("zoe");
  player.Type("xo  ");
  player.Press({Enter, Right, Right, Enter});
  player.Enter("3");
  player.Enter("4");
  player.Press({Space, Enter});
  EXPECT_TRUE(Shows(player, "Tu as obtenu -325 points,"));
  EXPECT_TRUE(Shows(player, "Tu n'as pas battu le record."));
  EXPECT_TRUE(Shows(player, "Ce record est de 0 point."));
  EXPECT_EQ(folder_.Read("records.krv"), " 0 \n\"\"\n");
}

TEST_F(School, ARecordThatCannotBeSavedLeavesTheThemeToResume) {
  // With a record of 0, the points earned here are enough to beat it, and that makes the program
  // try to write the file.
  folder_.Write("records.krv", "0,\"\"\n");
  Player& player = Start();
  PlayAndStop(player, "lea");
  folder_.Files().Remove("records.krv");
  // A directory under the file's name makes the write fail. The file has to be removed first, or
  // the directory could not be created.
  std::filesystem::create_directory(folder_.Files().PathOf("records.krv"));
  player.Press({Space, Enter});
  player.Enter("lea");
  player.Type("o  ");
  player.Press({Right, Enter, KeyOf('4'), Enter, Space, Enter});
  EXPECT_TRUE(Shows(player, "ERREUR"));
  // The entry may leave the list only once the record is written, or the pupil would lose both.
  EXPECT_TRUE(SlotOf(Saved(), "LEA"));
}

TEST_F(School, APassedCellStaysOpenAndNoPointsSaveNothing) {
  Player& player = Start();
  OpenTheme(player, "lea");
  // The first Enter opens the hangman and the next three keys pass it. The last Enter opens the
  // same cell again, which shows that it was not marked as done.
  player.Press({Enter, F2, Down, Enter, Enter});
  EXPECT_TRUE(Shows(player, "PENDU"));
  player.Press({F2, Down, Enter, Right, Enter});
  player.Enter("0");
  EXPECT_TRUE(Shows(player, "La bonne réponse est 4"_cp));
  player.Press({Space, Escape});
  EXPECT_TRUE(Shows(player, "QUITTER"));
  // Passing and answering 0 earn nothing, so stopping goes back to the menu with no entry written.
  EXPECT_FALSE(SlotOf(Saved(), "LEA"));
}

TEST_F(School, ASlotThatNoLongerFitsIsNotOfferedButReplaced) {
  // The first entry names theme 2 when the catalogue has one; the second has a board of one cell
  // when the grid has three. Slot 7 must be used again, where a new name would take the last slot.
  for (const Unfinished& stale : {Unfinished{"LEA", 2, 50}, Unfinished{"LEA", 1, 50, {1, 1, {kDone}}}}) {
    UnfinishedList list;
    list[7] = stale;
    ELEVES(folder_.Files(), list);
    PlayAndStop(Start(), "lea");
    EXPECT_EQ(Saved()[7].points, 10);
  }
}

TEST(UnfinishedList, TheOldestEntryGoesOnlyWhenNoSlotIsFree) {
  UnfinishedList list;
  KeepUnfinished(list, {"LEA"});
  // Adding and removing TOM many times must not push LEA out, because the slot that was freed is
  // taken again.
  for (int i = 0; i < 2 * kLastSlot; ++i) {
    KeepUnfinished(list, {"TOM"});
    RemoveUnfinished(list, kLastSlot);
  }
  // With LEA, these entries fill the slots exactly, and LEA, the oldest, has moved down to slot 1.
  // One more entry drops her.
  for (int i = 1; i < kLastSlot; ++i) KeepUnfinished(list, {Number(i)});
  EXPECT_EQ(SlotOf(list, "LEA"), 1);
  KeepUnfinished(list, {"TOM"});
  EXPECT_FALSE(SlotOf(list, "LEA"));
}

TEST_F(School, ANameThatWouldNotReadBackIsRefused) {
  Player& player = Start();
  player.Enter();
  // Names are saved between quotes, so a quote inside one would cut it short when the list is
  // read.
  player.Enter("l\"ea");
  EXPECT_TRUE(Shows(player, "pas t'inscrire"));
}

TEST_F(School, RecordsAreResetBehindTheCode) {
  Player& player = Start();
  const auto reset = [&](std::string_view code, std::string_view word) {
    ChooseItem(player, 4);
    // The code is typed without Enter, to check that it does not appear on the screen.
    player.Type(code);
    EXPECT_FALSE(player.Sees(code));
    player.Enter();
    player.Enter(word);
  };
  // Neither try may reset anything: the code must be in capitals and the word in small letters.
  // The record of 25 is checked before the exact pair is given.
  reset("maitre", "");
  reset("MAITRE", "Oui");
  ChooseItem(player, 3);
  EXPECT_TRUE(ShowsAt(player, {4, 40}, "TOM                  25"));
  player.Press(Space);
  reset("MAITRE", "oui");
  EXPECT_EQ(folder_.Read("records.krv"), " 0 \n\"\"\n");
}

TEST_F(School, TheLexiconIsBrowsedByArrowsAndInitials) {
  std::string lexicon = "60\n";
  // Numbers run on from one initial to the next: A1 to A40, then B41 to B60.
  for (int entry = 1; entry <= 60; ++entry)
    lexicon += (entry < 41 ? "A" : "B") + std::to_string(entry) + ",Texte.\n";
  folder_.Write("minil.krv", lexicon);
  Player& player = Start();
  OpenTheme(player, "lea");
  player.Press({Enter, F3});
  EXPECT_TRUE(ShowsAt(player, {21, 42}, "B60"));
  // The cases share one player, so each starts where the last one left the lexicon. In the second,
  // b goes to B41, z matches nothing, and Left goes back 20 entries to A21.
  const std::vector<std::pair<std::vector<Key>, std::string>> cases = {
      {{Up, Down, Escape, Right}, "A21"},
      {{KeyOf('b'), KeyOf('z'), Left}, "A21"},
      {{End, Down, Down}, "A1 "},
      {{End, F1, Space, Down}, "A1 "},
  };
  for (const auto& [keys, word] : cases) {
    for (const Key key : keys) player.Press(key);
    player.Enter();
    EXPECT_TRUE(Shows(player, "DOCUMENTATION : " + word));
    player.Press(Space);
  }
}

TEST_F(School, ADamagedQuestionLeadsBackToTheMainMenu) {
  // Each text breaks the second question in its own way: the first is empty, the second announces
  // two words but holds one, and the third has a word of 16 letters.
  for (const char* const question :
       {"", "x,00,02OS/,00,020", "x,00,01ANTICONSTITUTION/,00,020", "x,11,01OS/,00,020", "x,00,01OS/,00,030"}) {
    folder_.Write("minid.krv", std::string("x,00,00,00,000\n") + question);
    Player& player = Start();
    OpenTheme(player, "lea");
    player.Enter();
    EXPECT_TRUE(ShowsAt(player, {1, 1}, "ERREUR"));
    player.Press(Space);
    EXPECT_TRUE(Shows(player, "QUITTER"));
  }
}

TEST_F(School, ADamagedListCostsNeitherTheThemesNorItsOwnText) {
  // The second has lost the quote that opens a name.
  for (const char* const slot : {"TOM,1,30,9", "TOM\",1,30,0,0"}) {
    // Removes the copy made in the previous round, so that the check below can only find this
    // round's text.
    folder_.Files().Remove("feleves.krv.abime");
    folder_.Write("feleves.krv", std::string("\"\",0,0,0,0\n\"\",0,0,0,0\nZOE,1,5,0,0\n") + slot);
    Player& player = Start();
    EXPECT_TRUE(Shows(player, "ERREUR"));
    player.Press(Space);
    PlayAndStop(player, "lea");
    // The damaged entry gives up its slot, while ZOE, who comes before it, is kept. The old text
    // stays in the `.abime` copy.
    EXPECT_EQ(SlotOf(Saved(), "LEA"), kLastSlot);
    EXPECT_TRUE(SlotOf(Saved(), "ZOE"));
    EXPECT_TRUE(Contains(folder_.Read("feleves.krv.abime"), slot));
  }
}

TEST_F(School, AnUnfinishedThemeAndRecordsGoToTheDiskette) {
  const ClassFolder diskette;
  Player& player = Start({.diskettes = {diskette.Path()}});
  PlayAndStop(player, "tom");
  player.Press({Space, Down, Enter});
  // The file starts with the pupil's entry as `feleves.krv` has it. Then come the number of themes
  // and, for the one theme here, its title, its record and who holds it.
  player.Enter("tom");
  EXPECT_EQ(diskette.Read("TOM.krv"),
            "\"TOM\"\n 1 \n 10 \n 3 \n 1 \n 99 \n 4 \n 0 \n 1 \nLe chat\n 25 \n\"TOM\"\n");
}

}  // namespace
}  // namespace preau::wordquiz
