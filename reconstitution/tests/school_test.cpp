// Everything around the texts: menus, pupils, the teacher's screens.
#include "reconstitution/tests/classroom_fixture.h"

namespace preau::reconstitution {
namespace {

using enum Key;

// The values are places in the teacher's menu, since OpenTeacherEntry hands them to Pick: the
// order here must follow the menu.
enum TeacherEntry { kResults, kChangeList, kPrintAll, kChangeLimit, kChangeCode };

class School : public InClass {
 protected:
  // Works from the main menu, where it first opens the fourth entry, and from the teacher's menu.
  // The code is typed if the program asks for it; the default is one of the two that OfferTitles
  // writes in systeme.plv.
  static void OpenTeacherEntry(Player& player, TeacherEntry entry, std::string_view code = "maitre") {
    if (player.Sees("QUITTER")) Pick(player, 3);
    Pick(player, entry);
    if (player.Sees("Ecrivez le code")) player.Enter(code);
  }
};

TEST_F(School, MainMenuInformsQuitsOnlyOnYesAndHandsOver) {
  Player& player = Start();
  Pick(player, 2);
  player.Press({Space, Space, Space});
  EXPECT_TRUE(Shows(player, "plusieurs fins possibles."));
  player.Press({Space, Escape, Enter, End, Enter, KeyOf('o')});
  EXPECT_EQ(player.Ended(), Ending::Quit);
  EXPECT_TRUE(RanCleanly(player));

  // Start begins a new run on the same folder, and `player_` then stands for that run.
  Pick(Start(), 4);
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

TEST_F(School, ANameIsNeverTakenForAStatusString) {
  OfferTitles(3);
  folder_.Write("module1.plv", "T3\nx\n0\ni\n0,1,1\n1\nfin\n1,0,1,3\n");
  // « ADA » is here the line of LEA's statuses, not a pupil: a search through all the lines would
  // let ada in.
  folder_.Write("feleves.plv", "LEA\nADA\nTOM\nB\n");
  Player& player = Start();
  LogIn(player, "ada");
  EXPECT_TRUE(Shows(player, "Je ne te connais pas."));
  player.Press({Down, Enter, Space, End, Enter});
  // The newcomer gets one letter per title. The third text, under its key T3 in module1.plv, has
  // been opened, so its letter is B and no longer A.
  EXPECT_EQ(folder_.Read("feleves.plv"), "LEA\nADA\nTOM\nB\nADA\nAAB\n");

  OpenTeacherEntry(Start(), kChangeList);
  // F1 takes nobody out of the list; End and Enter then reach the last pupil, who is ADA.
  player_->Press({Enter, F1, End, Enter});
  EXPECT_EQ(folder_.Read("feleves.plv"), "LEA\nADA\nTOM\nB\n");
}

TEST_F(School, OnlyANewcomerWithASoundNameIsRegistered) {
  Player& player = Start();
  LogIn(player, "lea");
  player.Press(Enter);
  EXPECT_TRUE(Shows(player, "comme la dernière fois."_cp));
  player.Press(Space);
  // A comma parts two items in these files, so such a name could not be read back as one.
  // Registering is refused and the file stays empty.
  player.Enter("a,b");
  Pick(player, 1);
  EXPECT_TRUE(Shows(player, "pas t'inscrire"));
  EXPECT_EQ(folder_.Read("feleves.plv"), "");
}

TEST_F(School, WhatFollowsAGapInTheListOutlivesEveryRewrite) {
  OfferTitles(2);
  folder_.Write("module1.plv", "T1\nx\n0\ni\n0,1,1\n1\nfin\n1,0,1,3\n");
  // Byte for byte from the blank line that ends the list: not items, which would lose blanks, blank lines at
  // the end, and the line ends as they were, and split or join at commas and quotes.
  const std::string beyond = "  \r\n PAUL  \r\nDA\nX,Y\r\n\"DD,AA\r\n\r\n \r\n\r\n  ";
  const std::string gap = "\r\n" + beyond;
  const auto pupils = [this] { return folder_.Files().ReadBytes("feleves.plv"); };
  folder_.Files().Overwrite("feleves.plv", "LINA\r\nAD" + gap);
  LogIn(Start(), "lina");
  player_->Press(Enter);
  // The first blank line closes the list: LINA's first letter goes from A to B, and what follows
  // keeps its bytes.
  EXPECT_EQ(pupils(), "LINA\r\nBD" + gap);

  LogIn(Start(), "zoe");
  player_->Press({Down, Enter});
  // A new pupil goes in before the gap, with one A for each of the two titles.
  EXPECT_EQ(pupils(), "LINA\r\nBD\r\nZOE\r\nAA" + gap);

  OpenTeacherEntry(Start(), kChangeList);
  player_->Press({Enter, Enter});
  EXPECT_EQ(pupils(), "ZOE\r\nAA" + gap);
  EXPECT_FALSE(folder_.Files().Exists("feleves.plv.abime"));

  OpenTeacherEntry(Start(), kChangeList);
  Pick(*player_, 1);
  player_->Enter("oui");
  // With no pupil left, the line break that ended the last one goes too, and the file starts at
  // the blank line. The next registration puts the break back.
  EXPECT_EQ(pupils(), beyond);
  EXPECT_FALSE(folder_.Files().Exists("feleves.plv.abime"));
  LogIn(Start(), "zoe");
  player_->Press({Down, Enter});
  EXPECT_EQ(pupils(), "ZOE\r\nAA" + gap);
}

TEST_F(School, ListsStopAtWhatTheScreenHolds) {
  OfferTitles(41);
  std::string pupils = "LEA\nB\n";
  // LEA and E2 to E81 make 81 pupils: E80 is the eightieth, the last one that fits.
  for (int i = 2; i <= 81; ++i) pupils += "E" + std::to_string(i) + "\nA\n";
  folder_.Write("feleves.plv", pupils);
  Player& player = Start();
  LogIn(player);
  EXPECT_TRUE(Shows(player, "afficher que 40 titres"));
  // « H » has the code 72, which is the scan code of Up. From the first title it goes round to the
  // fortieth, at row 3 + 19 = 22 and column 7 + 40 = 47, whose blue letters show that it is
  // selected.
  player.Press({Space, F1, Space, KeyOf('H')});
  EXPECT_TRUE(ShowsAt(player, {3, 3}, "**> Titre 1 "));
  EXPECT_TRUE(ShowsAt(player, {22, 43}, "    Titre 40"));
  EXPECT_EQ(player.InkAt({22, 47}).fg, kBlue);

  player.Press(Escape);
  OpenTeacherEntry(player, kResults);
  EXPECT_TRUE(Shows(player, " sur les 81 possibles."));
  player.Press({Space, End, Enter});
  EXPECT_TRUE(Shows(player, "RESULTATS de E80"));
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(School, BothPrintoutsListTheTextsBegun) {
  OfferTitles(5);
  // The comma ends the name: the screen shows the whole line « Un, deux », the printouts « Un ».
  folder_.Write("titres.plv", "Un, deux\nT1\nb\nT2\nc\nT3\nd\nT4\ne\nT5\n");
  // LEA has four letters for five titles: the missing fifth counts as not begun, like the A of « b
  // », and neither is printed.
  folder_.Write("feleves.plv", "LEA\nBACD\nTOM\nAAAAA\n");
  Player& player = Start();
  OpenTeacherEntry(player, kResults);
  player.Press(Enter);
  EXPECT_TRUE(ShowsAt(player, {3, 3}, "**> Un, deux"));
  player.Press({F1, Space, Escape});
  const std::string texts = Padded("Un", 39) + "Inachevé\n"_cp + Padded("c", 39) + "Echec\n" + Padded("d", 39);
  EXPECT_EQ(folder_.Printed(), Padded("P L O V", 39) + "09-15-2025\n=======\nRESULTATS de LEA\n" + texts +
                                   "Réussi\n"_cp + Repeat('=', 60) + "\n");

  OpenTeacherEntry(player, kPrintAll);
  player.Press(Space);
  const std::string rule = Repeat('-', 79) + "\n";
  EXPECT_TRUE(Contains(folder_.Printed(), "RESULTATS au 09-15-2025\n" + Repeat('=', 50) + "\nLEA\n" + texts +
                                              "Réussite\n"_cp + rule + "TOM\n" + rule));
}

TEST_F(School, ANewLimitAndANewCodeAreInForce) {
  OfferTitles(1);
  Player& player = Start();
  // Each round still gets in with « autre », which shows that the empty code and the « 0 » of the
  // earlier rounds changed nothing.
  for (const char* const code : {"", "0", "craie"}) {
    OpenTeacherEntry(player, kChangeCode, "autre");
    player.Type(code);
    EXPECT_FALSE(player.Sees("craie"));
    player.Enter();
  }
  for (const char* const code : {"", "autre"}) {
    OpenTeacherEntry(player, kChangeLimit, code);
    EXPECT_TRUE(ShowsAt(player, {3, 5}, "       MAUVAIS CODE"));
    player.Press(Space);
  }
  OpenTeacherEntry(player, kChangeLimit, "craie");
  // The first number is refused and the question comes back; the 9 is kept.
  player.Enter("-99999");
  player.Enter("9");
  EXPECT_EQ(folder_.Read("systeme.plv"), " 7 \nMAITRE\nCRAIE\n 9 \n 1 \n 8 \nEcole\n");
  player.Press(Enter);
  EXPECT_TRUE(Shows(player, "moins de 9 erreurs."));
}

TEST_F(School, TheListIsEmptiedOnlyOnOui) {
  folder_.Write("feleves.plv", "LEA\nD\n");
  Player& player = Start();
  for (const std::string answer : {"0", "o", "oui"}) {
    OpenTeacherEntry(player, kChangeList);
    Pick(player, 1);
    player.Enter(answer);
    EXPECT_EQ(folder_.Read("feleves.plv").empty(), answer == "oui");
  }
  EXPECT_TRUE(player.Glimpsed("La liste est remise à zéro."_cp));
  EXPECT_FALSE(folder_.Files().Exists("feleves.plv.abime"));
  OpenTeacherEntry(player, kResults);
  EXPECT_TRUE(Shows(player, "LISTE  VIDE"));
}

TEST_F(School, OnePupilGoesToTheDiskette) {
  folder_.Write("feleves.plv", "TOM\nB\nLEA\nDC\n");
  const ClassFolder diskette;
  Player& player = Start({.diskettes = {diskette.Path()}});
  Pick(player, 1);
  player.Enter("lea");
  EXPECT_EQ(diskette.Read("LEA.plv"), "LEA\nDC\n");
}

TEST_F(School, MissingTitlesStopTheResultsButNotTheTeachersOtherEntries) {
  OfferTitles(2);
  Player& player = Start();
  // The file now has one title where the settings announce two. The program had started with both,
  // so the errors below come from the teacher's menu reading it again.
  folder_.Write("titres.plv", "Titre 1\nT1\n");
  OpenTeacherEntry(player, kChangeLimit);
  player.Enter("9");
  EXPECT_EQ(LoadSettings(folder_.Files()).error_limit, 9);
  for (const TeacherEntry entry : {kResults, kPrintAll}) {
    OpenTeacherEntry(player, entry);
    EXPECT_TRUE(ShowsAt(player, {1, 1}, "ERREUR"));
    player.Press(Space);
  }
}

TEST_F(School, WithoutItsSettingsTheProgramStillShowsItsMenu) {
  folder_.Files().Remove("systeme.plv");
  folder_.Write("feleves.plv", "LEA\nD\n");
  Player& player = Start();
  EXPECT_TRUE(ShowsAt(player, {1, 1}, "ERREUR"));
  // The menu opens after the error, but a pupil who logs in meets an error again.
  player.Press(Space);
  LogIn(player);
  EXPECT_TRUE(ShowsAt(player, {1, 1}, "ERREUR"));
}

}  // namespace

}  // namespace preau::reconstitution
