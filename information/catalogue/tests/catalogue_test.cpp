/*
 * Plays the catalogue through its keys and checks the screen, the printout and the way the program
 * ends. Some tests use the pelumari folder; the others write a systeme.plm of their own, to choose
 * the figures that the pages must show.
 */
#include "information/catalogue/program.h"
#include "toolkit/testing/expect.h"

namespace preau::catalogue {
namespace {

using enum Key;

TEST(Catalogue, EnterAloneTurnsNoPageAndEachPagePreselectsTheNext) {
  const ClassFolder folder("pelumari");
  Player player(InitProgram, folder.Path());
  for (const char* title : {" POURQUOI", " COMMENT", "LE DETAIL", "CAS PARTICULIER", "BON DE COMMANDE"}) {
    // The first Enter opens the preselected page and the second must not turn it; Space does. No
    // arrow is pressed, so the menu has to move on by itself.
    player.Press({Enter, Enter});
    EXPECT_TRUE(ShowsAt(player, {1, 1}, title));
    player.Press(Space);
  }
  player.Press(Space);
  EXPECT_TRUE(Shows(player, "CODE POSTAL"));
  // The Space before was the first of the form's two keys. This one closes it, and Enter takes the
  // launcher, now preselected.
  player.Press({Space, Enter});
  EXPECT_EQ(player.Ended(), Ending::HandOver);
  EXPECT_TRUE(RanCleanly(player));
}

// H wraps from the first item up to QUITTER; b and F1 must do nothing, and Escape must keep the
// selection for the Enter that follows. After the no, Enter finds QUITTER still selected.
TEST(Catalogue, TheMenuKeepsItsSelectionAndQuitsOnlyOnYes) {
  const ClassFolder folder("pelumari");
  Player player(InitProgram, folder.Path());
  // 'H' has the code of the up arrow.
  player.Press({KeyOf('H'), KeyOf('b'), F1, Escape, Enter});
  EXPECT_TRUE(ShowsAt(player, {25, 1}, " QUITTER?  Confirmez  O/N"));
  player.Press({KeyOf('n'), Enter, KeyOf('o')});
  EXPECT_EQ(player.Ended(), Ending::Quit);
}

TEST(Catalogue, EachCountGoesToItsSubject) {
  ClassFolder folder;
  // The counts are powers of two, so a swapped subject or one left out of the total of 63 would
  // show. The 99 stands in the unused first place and must appear nowhere in the counts.
  folder.Write("systeme.plm", "99,7\n250,0\n1,2,4,8,16,32\n");
  Player player(InitProgram, folder.Path());
  player.Enter();
  EXPECT_TRUE(Shows(player, "propose 7 à"_cp));
  EXPECT_TRUE(Shows(player, "offre 63 pour toute commande de logiciels d'au moins 250 F."));
  player.Press({Space, Down, Enter});
  for (const char* line : {"les 63 fiches", "- 1 fiche de math", "- 2 fiches d'orth", "- 4 fiches de rév"_cp,
                           "- 8 fiches de réd"_cp, "- 16 fiches de gram", "- 32 fiches de conj"}) {
    EXPECT_TRUE(Shows(player, line));
  }
}

TEST(Catalogue, ATotalOfOneOrNoneTakesTheSingular) {
  for (const auto& [counts, line] : {std::pair{"1,0,0,0,0,0", "Actuellement, il y a 1 fiche :"},
                                     {"0,0,0,0,0,0", "Actuellement, il y a 0 fiche :"},
                                     {"1,1,0,0,0,0", "Actuellement, les 2 fiches se décomposent ainsi :"_cp}}) {
    ClassFolder folder;
    folder.Write("systeme.plm", std::string("0,7\n250,0\n") + counts + "\n");
    Player player(InitProgram, folder.Path());
    player.Press({Down, Down, Enter});
    EXPECT_TRUE(ShowsAt(player, {3, 5}, line)) << player.ScreenText();
  }
}

TEST(Catalogue, TheScreenCopyKeyPrintsTheOrderFormWithItsTerms) {
  for (const auto& [price, terms] : {std::pair{"0", "Gratuit pour toute commande d'au moins 250 F de logiciels."},
                                     {"120", "Au prix de 120 F."},
                                     {"49.9", "Au prix de 49.9 F."}}) {
    ClassFolder folder;
    folder.Write("systeme.plm", std::string("0,7,250,") + price + ",1,1,1,1,1,1\n");
    Player player(InitProgram, folder.Path());
    // End is QUITTER, and two steps up is the order form. Space leaves the instructions, so the
    // copy takes the form itself.
    player.Press({End, Up, Up, Enter, Space, PrintScreen});
    const std::vector<std::string> lines = Split(folder.Printed(), '\n');
    // Two lines of title, six lines to fill in and the terms. A prompt on the form would make a
    // tenth.
    ASSERT_EQ(Count(lines), 9);
    EXPECT_EQ(lines.front(), "BON DE COMMANDE DES FICHES EN TUPO");
    EXPECT_EQ(Trimmed(lines.back()), terms);
  }
}

TEST(Catalogue, AMissingOrShortFileIsReportedAndEndsTheProgram) {
  for (const bool present : {false, true}) {
    ClassFolder folder;
    // Three values where ten are read: the file runs out at the price.
    if (present) folder.Write("systeme.plm", "0,7,250\n");
    Player player(InitProgram, folder.Path());
    EXPECT_TRUE(Shows(player, "systeme.plm"));
    player.Press(Space);
    EXPECT_EQ(player.Ended(), Ending::Failed);
  }
}

}  // namespace

}  // namespace preau::catalogue
