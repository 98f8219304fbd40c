// The reconstitution and the microbe game, on small texts made for the purpose.
#include "reconstitution/tests/classroom_fixture.h"

namespace preau::reconstitution {
namespace {

using enum Key;

// "Le chat dort", then "ici." or "dehors."; the second alternative is the right one.
constexpr const char* kCat =
    "T1\nx\n0\nUn animal.\n0,1,6\n"
    "1\nLe\n1,0,1,3\n"
    "2\nchas\nchat dort\n2,4,4,3\nTrou d'aiguille.\n\n"
    "92\n2\nDedans\n4,1\nDehors\n5,2\n"
    "1\nici.\n1,0,7,5\n"
    "2\ndehor\ndehors\n2,0,7,5\nIl manque un s.\n\n"
    "1\n.\n1,0,13,5\n";

class Work : public InClass {
 protected:
  /// Up to the screen that follows the indications.
  Player& Open(std::string_view module, int error_limit = 2) {
    // One text and one pupil, LEA, who has not begun it. Further down, Enter picks the title and
    // Space passes the indications.
    OfferTitles(1, error_limit);
    folder_.Write("module1.plv", module);
    folder_.Write("feleves.plv", "LEA\nA\n");
    Player& player = Start();
    LogIn(player);
    player.Press({Enter, Space});
    return player;
  }

  std::string Statuses() { return Split(folder_.Read("feleves.plv"), '\n').at(1); }

  // A new run has the files alone to go by, so the colour shows what was saved. Row 3, column 3
  // holds the mark of the first title.
  Colour MarkAfterRestart() {
    LogIn(Start());
    return player_->InkAt({3, 3}).fg;
  }
};

TEST_F(Work, AnErrorIsExplainedAndSuccessIsSavedBeforeItIsAnnounced) {
  Player& player = Open(kCat);
  Pick(player, 0);
  EXPECT_TRUE(ShowsAt(player, {22, 1}, "Trou d'aiguille."));
  Pick(player, 1);
  // 0, 3 and a match neither of the two endings and are ignored; 1 takes « Dedans ».
  player.Type("03a1");
  EXPECT_TRUE(ShowsAt(player, {3, 1}, "Le chat  "));
  EXPECT_TRUE(ShowsAt(player, {5, 1}, " dort ici.   "));
  // One error against a limit of 2 is still a success, written while the rebuilt text waits for a
  // key.
  EXPECT_EQ(Statuses(), "D");
  player.Press(Space);
  EXPECT_TRUE(ShowsAt(player, {23, 21}, "TRES BIEN"));
  EXPECT_EQ(MarkAfterRestart(), kLightGreen);
}

TEST_F(Work, TheLimitShowsTheTextOnceAndLeavesAFailure) {
  Player& player = Open(kCat);
  // Enter takes « chas », the first error; Down and Enter give the right answer; 2 takes the
  // ending « Dehors »; the last Enter takes « dehor », the second error, which reaches the limit.
  player.Press({Enter, Down, Enter, KeyOf('2'), Enter});
  EXPECT_TRUE(Shows(player, "Tu fais trop d'erreurs."));
  EXPECT_EQ(Statuses(), "C");
  player.Press(Space);
  EXPECT_TRUE(ShowsAt(player, {5, 1}, " dort dehors."));
  player.Press(Space);
  EXPECT_FALSE(player.Sees("dehors"));

  // Two more wrong answers make 4. The count is past the limit, so the text is not shown again,
  // and the failure stands although the story is now finished.
  player.Press({Enter, Enter, Down, Enter, KeyOf('1'), Space});
  EXPECT_TRUE(ShowsAt(player, {23, 30}, "Tu as fait 4 erreurs."));
  EXPECT_EQ(MarkAfterRestart(), kLightRed);
}

TEST_F(Work, GivingUpNeedsAYesAndLeavesTheTextUnfinished) {
  Player& player = Open(kCat);
  player.Press(Enter);
  const std::string before = player.ScreenText();
  // Escape means no even with « O U I » selected, and the explanation on the screen must survive
  // the question.
  player.Press({Escape, Down, Escape});
  EXPECT_EQ(player.ScreenText(), before);
  player.Press({Escape, Down, Enter});
  EXPECT_TRUE(Shows(player, "QUITTER"));
  EXPECT_EQ(MarkAfterRestart(), kYellow);
}

TEST_F(Work, ModeAndSpacingPlaceTheText) {
  // The text is cut after two characters, and « deux » starts again at column 1, lower down: row 8
  // with mode 1, row 6 with mode 10.
  const std::string element = "1\nundeux\n1,2,9,2\n";
  EXPECT_TRUE(ShowsAt(Open("T1\nx\n0\ni\n10,2,1\n" + element), {6, 1}, "deux"));
  Player& player = Open("AUTRE,texte\nT1\nx\n0\ni\n1,2,1\n" + element);
  EXPECT_TRUE(Shows(player, "Lis bien ce texte."));
  EXPECT_TRUE(ShowsAt(player, {4, 9}, "un "));
  EXPECT_TRUE(ShowsAt(player, {8, 1}, "deux"));
}

TEST_F(Work, FiveAlternativesAndNineEndingsFitTheScreen) {
  std::string module = "T1\nx\n0\ni\n0,1,3\n5\na,b,c,d,e\n5,0,1,3\n" + Repeat('x', 78) + " entier,2,3,4,5\n99\n1\n";
  // The first eight endings have no element; the ninth has the third one, « neuf ».
  for (int i = 1; i <= 9; ++i) module += "Fin " + std::to_string(i) + ",3," + (i == 9 ? "1\n" : "0\n");
  Player& player = Open(module + "1\nneuf\n1,0,3,3\n");
  player.Press(Enter);
  EXPECT_TRUE(ShowsAt(player, {23, 2}, "xxx"));
  EXPECT_TRUE(ShowsAt(player, {24, 2}, "entier"));
  Pick(player, 4);
  EXPECT_TRUE(Shows(player, " 5 > Fin 5"));
  EXPECT_TRUE(Shows(player, " 9 > Fin 9"));
  // Without Shift, a French keyboard gives « ç » on the key of 9.
  player.Type("_");
  EXPECT_TRUE(Shows(player, " 9 > Fin 9"));
  player.TypeOnFrenchDigitRow("9");
  EXPECT_TRUE(ShowsAt(player, {3, 1}, "e neuf"));
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(Work, ADamagedTextIsAFailureThatChangesNoStatus) {
  const std::string head = "T1\nx\n0\ni\n0,1,2\n1\na\n1,0,1,3\n";
  // In turn: another text's key, a second element announced but absent, a count of six
  // alternatives, a right answer numbered 2 out of 1, a piece cut in two at row 24, and an ending
  // that starts before its own fork.
  for (const std::string& module : {std::string("T2\n"), head, head + "6\n", head + "1\nb\n2,0,1,3\n",
                                    head + "1\nbb\n1,1,1,24\n", head + "91\n1\nboucle\n1,2\n"}) {
    Player& player = Open(module);
    EXPECT_TRUE(player.Log().failures.at(0).starts_with("module1.plv")) << module;
    EXPECT_TRUE(Shows(player, "QUITTER"));
    EXPECT_EQ(Statuses(), "A");
  }
}

TEST_F(Work, TheMicrobeTakesUnindentedRowsUpToAGapAndWantsEachInItsPlace) {
  Player& player = Open(
      "T1\nx\n0\ni\n0,1,5\n1\ntitre\n1,0,1,1\n1\nun\n1,0,1,3\n1\nretrait\n1,0,6,4\n1\ndeux\n1,0,1,5\n"
      "1\nloin\n1,0,1,8\n");
  player.Press({Space, Space, Space});
  EXPECT_TRUE(StoryRows(player).empty());
  // Row 21 tells which row is asked first, so the test holds in either order. The place that is
  // right for it is then wrong for the second row.
  const int place = player.Row(21).starts_with("un") ? 0 : 1;
  Pick(player, place);
  Pick(player, place);
  EXPECT_TRUE(ShowsAt(player, {18, 33}, "  N   O   N  "));
  Pick(player, 1 - place);
  EXPECT_TRUE(Shows(player, "B   R   A   V   O"));
  EXPECT_EQ(StoryRows(player), (std::vector{Padded("un", 80), Padded("deux", 80)}));

  player.Press(Space);
  LogIn(player);
  // The same keys as before up to the game, then Escape. Leaving the game costs nothing, as the
  // success was saved before it.
  player.Press({Enter, Space, Space, Space, Space, Escape});
  EXPECT_TRUE(Shows(player, "QUITTER"));
  EXPECT_EQ(Statuses(), "D");
}

}  // namespace

}  // namespace preau::reconstitution
