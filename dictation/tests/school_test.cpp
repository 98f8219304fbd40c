// Everything around the exercise: menus, pupils, cards, the teacher's screens.
#include "dictation/tests/classroom_fixture.h"

namespace preau::dictation {
namespace {

using enum Key;
using Names = std::vector<std::string>;

// Adds to the steps of InClass the teacher's way in, the enrolment of pupils and a look at the
// register on the disk.
class School : public InClass {
 protected:
  // The default code is in small letters although the register holds MAITRE, so a plain call also
  // relies on capitals not counting. Whether the menu opened is left to the caller, as some tests
  // pass a wrong code.
  Player& OpenTeacherMenu(std::string_view code = "maitre") {
    Player& player = Start();
    player.Pick(3);
    player.Enter(code);
    return player;
  }

  /// Says that the pupil is new, then opens the first text.
  Player& Join(std::string_view name) {
    Player& player = LogIn(name);
    // The Escape must leave the question standing: the Enter after it still confirms the answer
    // that Down reached.
    player.Press({Down, Escape, Enter});
    Open(player, {Level::Ce, 1});
    return player;
  }

  void EnrolMany(int count) {
    Names names;
    for (int number = 1; number <= count; ++number) names.push_back("E" + std::to_string(number));
    Enrol(names);
  }

  // Reads the register afresh from the disk and gives file bases, not names: MARIE-LOU is listed
  // as MARIE-LO.
  Names Listed() { return LoadRegister(folder_.Files()).FileBases(); }
};

TEST_F(School, MainMenuQuitsOnlyOnYesAndHandsOverAtOnce) {
  Player& player = Start();
  player.Press(Escape);
  EXPECT_TRUE(ShowsAt(player, {25, 1}, " QUITTER ? Confirmez  O/N"));
  player.Press({KeyOf('n'), End, Enter, KeyOf('o')});
  EXPECT_EQ(player.Ended(), Ending::Quit);

  Start().Pick(4);
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

TEST_F(School, ANewPupilIsRegisteredOnceATextIsChosen) {
  Player& player = LogIn("Marie-Lou");
  player.Enter();
  EXPECT_TRUE(ShowsAt(player, {16, 1}, " Tu n'as pas écrit ton nom"_cp));
  player.Press(Space);
  player.Enter("Marie-Lou");
  // Down reaches the answer of a new pupil, and the choice of a text begins. Leaving it by Escape
  // must write nothing, or a mistyped name would stay on the list.
  player.Press({Down, Enter, Enter});
  EXPECT_TRUE(Contains(player.Row(1), "ESC pour retour)"));
  player.Press({Escape, Escape});
  EXPECT_TRUE(Shows(player, "Ecris ton nom."));
  EXPECT_EQ(Listed(), Names{});

  Join("Marie-Lou");
  EXPECT_EQ(folder_.Read("eleves.mrd"),
            " 1 \n\"Préau\"\n\"MAITRE\",\"MAITRE\"\n 1 \n\"MARIE-LO\"\n\"MARIE-LOU\"\n"_cp);
  // Join goes no further than opening the text, yet the card already says Abandon: a pupil who
  // leaves now still has the attempt recorded. One zero for each set follows.
  EXPECT_EQ(folder_.Read("MARIE-LO.MRF"),
            "\"MARIE-LOU\"\n\"MARIE-LO\"\n 1 \n 1             1 \n\"Bananes\"\n 0 \n\"Abandon\"\n" +
                Joined(Names(kLastSet, " 0 \n"), ""));
  EXPECT_TRUE(Shows(LogIn("marie-lou"), "Je te connais."));
}

TEST_F(School, ACardThatOutlivedTheListUnderAnAccentGoesBackToItsPupil) {
  // ZOé was registered before names lost their accents; then the list lost her.
  const Pupil zoe{"ZOé"_cp, "ZOé"_cp};
  // Her card is on the disk under the accented file base while no register lists her, so Join goes
  // through the steps of a new pupil.
  folder_.Files().Overwrite(CardFile(zoe.name),
                            CardItems({zoe, {{{Level::Ce, 2}, "Le chat", true, "0 faute"}}}).Bytes());
  Join("Zoé"_cp);
  EXPECT_EQ(Listed(), Names{zoe.file_base});
  // The old record of Le chat and that of the text just opened: the card was taken up again, not
  // replaced.
  EXPECT_EQ(Count(CardOf(zoe.name).records), 2);
  EXPECT_FALSE(folder_.Files().Exists("ZOE.MRF"));
}

TEST_F(School, NamesThatCannotBeKeptAndAFullClassAreRefused) {
  Enrol({"ALEXANDRE"});
  // The first name shares its eight letters ALEXANDR with ALEXANDRE and would take the same card.
  // The others hold a slash, a quote or a dot, which mean something in paths, in the register's
  // quoted strings or in file names.
  for (const char* const name : {"alexandra", "../x", "a\"b", "j.p"})
    EXPECT_TRUE(Shows(Join(name), "pas t'inscrire"));
  EXPECT_EQ(folder_.Files().List(kEveryCard), Names{"ALEXANDR.MRF"});

  EnrolMany(kMostPupils);
  EXPECT_TRUE(Shows(Join("zoe"), "Je connais déjà 40 élèves."_cp));
  EXPECT_EQ(Count(Listed()), kMostPupils);
  EXPECT_FALSE(folder_.Files().Exists("ZOE.MRF"));
}

TEST_F(School, TheCodeIsHiddenAndCanBeChanged) {
  Enrol({"LEA"});
  Player& player = OpenTeacherMenu();
  for (const char* const code : {"", "a\"b"}) {
    player.Pick(4);
    player.Enter(code);
  }
  player.Press(Space);
  player.Pick(4);
  player.Type("Craie");
  EXPECT_FALSE(player.Sees("Craie"));
  player.Enter();
  // The code is kept as typed and in capitals; craie must open the menu as well.
  EXPECT_TRUE(Contains(folder_.Read("eleves.mrd"), "\"Craie\",\"CRAIE\"\n"));
  EXPECT_TRUE(Shows(OpenTeacherMenu(), "Mauvais code."));
  EXPECT_TRUE(Shows(OpenTeacherMenu("craie"), "FICHIER DES ELEVES:"));

  const std::string sentence = Repeat('x', 60);
  player_->Pick(4);
  player_->Enter(sentence);
  EXPECT_TRUE(Shows(OpenTeacherMenu(sentence), "FICHIER DES ELEVES:"));

  // Nothing stands where the register has its code, and an empty answer must still not open the
  // menu.
  folder_.Write("eleves.mrd", "1,x,,,0\n");
  EXPECT_TRUE(Shows(OpenTeacherMenu(""), "Mauvais code."));
}

TEST_F(School, CardsAreShownByScreenfulsAndPrinted) {
  Enrol({"LEA", "TOM"});
  PupilCard card = CardOf("TOM");
  card.records.assign(45, {{Level::Cm2, 3}, "Orage", true, " 3 err. / sur 12"});
  card.Errors(21) = 4;
  SavePupilCard(folder_.Files(), card);
  const std::string line = Padded("Niveau : CM2   - Orage", 44) + "-  3 err. / sur 12";

  Player& player = OpenTeacherMenu();
  player.Press({Enter, Down, Enter});
  // Twenty records go on a screen, from row 2: 45 of them end on rows 21, 21 and 6, for 20 + 20 +
  // 5.
  for (const int last_row : {21, 21, 6}) {
    EXPECT_TRUE(ShowsAt(player, {last_row, 1}, line));
    EXPECT_EQ(Trimmed(player.Row(last_row + 1)), "");
    player.Press(Space);
  }
  EXPECT_TRUE(ShowsAt(player, {8, 1}, " a - à   4 "_cp));
  player.Press({Down, Enter, Space});
  EXPECT_TRUE(folder_.Printed().starts_with("TOM\n" + line + "\n"));

  player.Press({Down, Enter, Space});
  // A line of dashes and the name stand between one card's last count and the next card, whose own
  // printout opens with the name again: hence TOM twice.
  EXPECT_TRUE(Contains(folder_.Printed(), " au-aux  0 \n" + Repeat('-', 75) + "\nTOM\nTOM\n" + line));
  EXPECT_TRUE(Shows(player, "FICHIER DES ELEVES:"));
  EXPECT_TRUE(RanCleanly(player));
}

// One card or all of them: either way, the teacher menu comes back as after a printout.
TEST_F(School, ACardThatCannotBePrintedIsSaidAndTheProgramGoesOn) {
  Enrol({"LEA"});
  // An ordinary file takes the name that the printouts need, which makes printing fail.
  folder_.Write("impressions", "");
  const std::vector<std::vector<Key>> printouts = {{Enter, Enter, Space, Down, Enter, Space}, {Down, Enter, Space}};
  for (const std::vector<Key>& keys : printouts) {
    Player& player = OpenTeacherMenu();
    for (const Key key : keys) player.Press(key);
    // The last Space has already dismissed the notice, so the test asks what was on the screen
    // earlier.
    EXPECT_TRUE(player.Glimpsed("L'impression n'a pas pu se faire."_cp));
    EXPECT_TRUE(player.Glimpsed("impressions est un fichier"));
    EXPECT_TRUE(Shows(player, "FICHIER DES ELEVES:"));
    EXPECT_EQ(player.Log().failures.size(), 1);
    player.Press(End);
    player.Enter();
    EXPECT_TRUE(Shows(player, "TRAVAIL des"));
  }
}

TEST_F(School, TheChosenPupilIsDeletedOnlyOnYes) {
  EnrolMany(21);
  Player& player = OpenTeacherMenu();
  // The 21 names fill a column of twenty and put E21 alone in the second. Up wraps from E1 to E21;
  // Right goes there too, and a second Right comes back to the first column. E2 has no neighbour
  // on the right, so Right and then Left both leave it selected.
  const std::vector<std::pair<std::vector<Key>, std::string>> ways = {
      {{Up}, "E21"}, {{Right}, "E21"}, {{Right, Right}, "E1"}, {{Down, Right, Left}, "E2"}};
  for (const auto& [keys, name] : ways) {
    player.Pick(2);
    for (const Key key : keys) player.Press(key);
    player.Enter();
    EXPECT_TRUE(Shows(player, "suppression de " + name + "?"));
    player.Enter();
  }
  // The loop's plain Enter took the preselected no; here Down reaches the yes.
  player.Press({Down, Down, Enter, Down, Enter, Down, Enter});
  EXPECT_EQ(Listed().at(1), "E3");
  EXPECT_EQ(Count(folder_.Files().List(kEveryCard)), 20);
  EXPECT_FALSE(folder_.Files().Exists("E2.MRF"));

  Enrol({"MARIE-CHARLOTTE DUPONT"});
  OpenTeacherMenu().Press({Down, Down, Enter, Enter});
  EXPECT_TRUE(Shows(*player_, "MARIE-CHARLOTTE DUPONT?"));
  player_->Press({Down, Enter});
  EXPECT_TRUE(Shows(*player_, "Liste Vide"));
  EXPECT_EQ(Listed(), Names{});
}

TEST_F(School, DeletingEverybodyTakesAWrittenYesButNoCard) {
  const auto delete_all = [&](std::string_view word) {
    OpenTeacherMenu().Pick(3);
    player_->Pick(1);
    player_->Enter(word);
    EXPECT_TRUE(Shows(*player_, "TRAVAIL des"));
  };
  Enrol({"LEA", "TOM"});
  // Mixed letters are refused, while oui and OUI are both taken below.
  delete_all("Oui");
  EXPECT_EQ(Count(Listed()), 2);
  delete_all("oui");
  EXPECT_EQ(folder_.Files().List(kEveryCard), Names{});

  Enrol({"LEA"});
  // The card is gone before its pupil: deleting must go on and empty the list all the same.
  folder_.Files().Remove("LEA.MRF");
  delete_all("OUI");
  EXPECT_TRUE(Shows(OpenTeacherMenu(), "Liste Vide"));
}

TEST_F(School, ACardGoesToTheDiskette) {
  Join("Marie-Lou");
  const ClassFolder diskette;
  Player& player = Start({.diskettes = {diskette.Path()}});
  player.Pick(1);
  player.Enter("marie-lou");
  EXPECT_EQ(diskette.Read("MARIE-LO.MRF"), folder_.Read("MARIE-LO.MRF"));
}

TEST_F(School, InformationPagesFollowOneAnother) {
  Player& player = Start();
  player.Pick(2);
  // Each page takes the same Enter and Space with no arrow between, so the pages must advance by
  // themselves. An eighth Enter then leaves them.
  for (const char* const words : {"3 phases", "jamais", "40", "trop souvent", "SIXIEME", "guise", "ESC"}) {
    player.Enter();
    EXPECT_TRUE(Shows(player, words));
    player.Press(Space);
  }
  player.Enter();
  EXPECT_TRUE(Shows(player, "TRAVAIL des"));
  EXPECT_TRUE(RanCleanly(player));
}

}  // namespace
}  // namespace preau::dictation
