/*
 * Plays the contest through its keys and checks the screen, the printouts and the way it ends. The
 * fixture holds one data folder and one player at a time; a test may rewrite the data files and
 * call Start again to have them read afresh. Enter with a letter picks a menu item directly.
 */
#include "information/contest/prizes.h"
#include "information/contest/program.h"
#include "toolkit/testing/expect.h"

namespace preau::contest {
namespace {

using enum Key;

class Sorbal : public ::testing::Test {
 protected:
  // Replaces the earlier player, so a reference kept from a previous Start must not be used again.
  Player& Start(HostOptions options = {}) {
    player_.reset();
    return player_.emplace(InitProgram, folder_.Path(), std::move(options));
  }

  /// Makes the list that many prizes whose titles pass the column of the descriptions.
  void OfferLongTitles(int count) {
    // The format is a count, then a title line and a description line for each prize. The comma in
    // the description checks that a whole line is read as one item.
    std::string list = Number(count) + "\n";
    for (int i = 0; i < count; ++i) {
      list += "Un très long titre"_cp + Number(i) + "\nlot, numéro"_cp + Number(i) + "\n";
    }
    folder_.Write("titres.srb", list + "1\nAUTRE\njamais montré\n"_cp);
  }

  void ExpectFailureAbout(std::string_view subject) {
    EXPECT_TRUE(Shows(*player_, subject));
    // The failure notice waits for a key before the program ends.
    player_->Press(Space);
    EXPECT_EQ(player_->Ended(), Ending::Failed);
  }

  // Declared before the player so that it is destroyed after it.
  ClassFolder folder_{"sorbaprog"};
  std::optional<Player> player_;
};

TEST_F(Sorbal, EachPagePreselectsTheNext) {
  Player& player = Start();
  EXPECT_TRUE(ShowsAt(player, {1, 70}, "Préau"_cp));
  // The first Enter opens the page and the second leaves it. On the form, the second picks Retour,
  // which selects the launcher item for the last Enter.
  for (const char* text : {"15 F en timbres", "visibles sur la disquette", "6 justes ou moins", "DEMANDE DE"}) {
    player.Enter();
    EXPECT_TRUE(Shows(player, text));
    player.Enter();
  }
  player.Enter();
  EXPECT_EQ(player.Ended(), Ending::HandOver);
  EXPECT_TRUE(RanCleanly(player));
  EXPECT_EQ(folder_.Printed(), "");
}

TEST_F(Sorbal, EscapeAsksToQuitAndLeavesThatItemSelected) {
  Player& player = Start();
  // The refusal leaves QUITTER selected, so Enter alone asks again.
  player.Press({Escape, KeyOf('n'), Enter});
  EXPECT_TRUE(ShowsAt(player, {25, 1}, " QUITTER   Confirmez  O/N"));
  player.Type("O");
  EXPECT_EQ(player.Ended(), Ending::Quit);
}

TEST_F(Sorbal, EveryShippedPrizeIsShownWholeOnItsRow) {
  Start().Enter("b");
  const std::vector<Prize> prizes = LoadContest(folder_.Files()).prizes;
  ASSERT_FALSE(prizes.empty());
  // One row for each prize from row 6 holds while the titles have at most 10 characters and the
  // list fits below.
  for (int row = 6; const Prize& prize : prizes) {
    EXPECT_TRUE(ShowsAt(*player_, {row++, 5}, Padded(prize.title, 10) + " : " + prize.description));
  }
}

TEST_F(Sorbal, LongTitlesHideNoDescription) {
  // Ten long titles take 20 rows, which makes the list start above its usual row.
  for (const int count : {0, 2, kMostPrizes}) {
    OfferLongTitles(count);
    Start().Enter("b");
    for (int i = 0; i < count; ++i) {
      const Cell title = player_->Find("long titre" + Number(i)).value();
      EXPECT_TRUE(ShowsAt(*player_, {title.row + 1, 1}, Blanks(14) + " : lot, numéro"_cp + Number(i)));
    }
    EXPECT_FALSE(Shows(*player_, "AUTRE"));
    EXPECT_TRUE(RanCleanly(*player_));
  }
}

TEST_F(Sorbal, TheFormReachesThePrinterAsItIsShown) {
  Player& player = Start();
  player.Enter("d");
  std::string shown;
  // The form has 12 lines, and its menu stands below them.
  for (int row = 1; row <= 12; ++row) shown += TrimmedRight(player.Row(row)) + '\n';
  EXPECT_FALSE(Shows(player, "B>"));
  player.Press(F2);
  EXPECT_TRUE(ShowsAt(player, {22, 4}, "│ B>   Imprimer cet écran... │"_cp));
  player.Enter("b");
  EXPECT_EQ(folder_.Printed(), "");
  player.Press(Space);
  EXPECT_EQ(folder_.Printed(), shown);

  player.Press({Enter, Escape});
  EXPECT_TRUE(Shows(player, "DEMANDE DE"));
  EXPECT_TRUE(Shows(player, "Pour continuer"));
}

// As after a printout, the title screen comes back with the form selected.
TEST_F(Sorbal, AFormThatCannotBePrintedIsSaidAndTheProgramGoesOn) {
  // A plain file takes the name of the folder for printouts, so printing must fail.
  folder_.Write("impressions", "");
  Player& player = Start();
  player.Enter("d");
  player.Press({Down, Enter, Space});
  // The notice has already been dismissed by Space, hence the look at earlier screens.
  EXPECT_TRUE(player.Glimpsed("L'impression n'a pas pu se faire."_cp));
  EXPECT_TRUE(player.Glimpsed("impressions est un fichier"));
  EXPECT_TRUE(Shows(player, " Informations "));
  EXPECT_EQ(player.Log().failures.size(), 1);
  player.Enter();
  EXPECT_TRUE(Shows(player, "DEMANDE DE"));
  EXPECT_FALSE(player.Ended());
}

TEST_F(Sorbal, AFailureIsReportedAndEndsTheProgram) {
  // One prize more than the reader accepts.
  OfferLongTitles(kMostPrizes + 1);
  Start();
  ExpectFailureAbout("titres.srb");

  folder_.Write("titres.srb", "1\nTITRE\nsans seconde liste\n");
  Start();
  ExpectFailureAbout("titres.srb");

  // The prize file is still bad here, but the label is read first, so its file is the one named.
  folder_.Files().Remove("systeme.srb");
  Start();
  ExpectFailureAbout("systeme.srb");
}

}  // namespace

}  // namespace preau::contest
