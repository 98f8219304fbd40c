// The eight steps, on a small theme: errors, helps, stops, and files that are refused.
#include <algorithm>
#include <set>
#include <span>

#include "themes/tests/classroom_fixture.h"

namespace preau::themes {
namespace {

using enum Key;

// Its fifth section comes before the fourth.
constexpr std::string_view kSmallTheme = R"(Essai,0,2
nid,"  Le nid est fait de paille.",0,1,2,1,24,0
paille,"  Des tiges de foin.",0,0,1
2
"  Le merle fait son nid.",3,Que fait donc ce merle qui passe avec un brin de paille au bec ?,2,il dort,il construit,2,1
"  Il chante.",1,Que fait-il ?,1,il chante,1,0
jeu2,3,nid,1,paille,2,fourchette,20
1," Cet oiseau va pondre ses quatre oeufs bleus tout au fond de son ___.",1,66,2
jeu3,1," De la P_____.",PAILLE,9,1,2
jeu5,1,3,chante.,2,sous,3,Le merle,1,1,2
jeu4,2,nid,paille,1,les oeufs,1,On y pond.
jeu6,1,nid,ni,4,1
"Un nid", ni grand ni petit.
1,nid,1,5
jeu7,8,bec,aile,plume,oeuf,nid,vol,chant,patte
jeu8,2,merle,noir,poule,rousse
)";

// Every test here starts from the small theme, written as the file of theme 1. A test of one step
// answers the steps before it rightly, makes its own mistakes, then reads their cost off the
// gauge.
class Steps : public InClass {
 protected:
  void SetUp() override { folder_.Write("AVION", kSmallTheme); }

  // The theme is read back from the folder, so the right answers are those of the file as the test
  // left it, even after `Replace`.
  GoodPupil Pupil() { return {*player_, LoadTheme(folder_.Files(), 1)}; }

  // The Enter closes the page of words. `Play` takes the first and last step to answer: for step 5
  // these are 1 and 4, and for step 1 the range 1 to 0 is empty.
  Player& Reach(int step) {
    Open(1).Enter();
    Pupil().Play(1, step - 1);
    return *player_;
  }

  /// The gauge's first blank cell: 80 at the start.
  int Gauge() {
    // Columns count from 1. The search ends only on a blue background, so row 24 must be showing
    // the gauge.
    int col = 1;
    while (player_->InkAt({24, col}).bg != kBlue) ++col;
    return col;
  }

  // Each call starts again from the unchanged text, so the changes of a loop do not add up. Only
  // the first match is replaced, and `piece` must occur: otherwise `std::string::replace` throws.
  void Replace(std::string_view piece, std::string_view by) {
    std::string text(kSmallTheme);
    folder_.Write("AVION", text.replace(text.find(piece), piece.size(), by));
  }
};

TEST_F(Steps, TheOpeningSentenceKeepsClearOfALongList) {
  // The frame ends on row count + 4. With 13 words that is row 17, and the sentence on row 18
  // starts in column 2; with 14 it is row 18, so the sentence moves beside the frame, to column
  // 42.
  for (const int count : {13, 14, 20}) {
    std::string words = "Essai,0," + std::to_string(count);
    // The count from 2 leaves room for nid and paille. The fillers go in before them, so the link
    // and the parent now point to fillers, but their numbers stay in range and the file is
    // accepted.
    for (int i = 2; i < count; ++i) words += "\nmot,,0,0,0";
    Replace("Essai,0,2", words);
    Player& player = Open(1);
    EXPECT_TRUE(ShowsAt(player, {count + 4, 1}, "└"_cp + Repeat(U'─'_cp, 38) + "┘"_cp));
    EXPECT_TRUE(ShowsAt(player, {18, count == 13 ? 2 : 42}, "Je vais te présenter des phrases"_cp));
    EXPECT_TRUE(Shows(player, "ces mots seront écrits."_cp));
    EXPECT_TRUE(RanCleanly(player));
  }
}

TEST_F(Steps, AWrongMeaningCostsAnErrorAndNotKnowingNone) {
  Player& player = Reach(1);
  player.Type("b");
  player.Press({F3, Enter});
  // The screen is put back after the big word, so only a look at what has passed can find it. The
  // question must then be whole again.
  EXPECT_TRUE(player.Glimpsed("█ █  █ █   █"_cp));
  EXPECT_TRUE(Shows(player, "un brin de paille au bec ?"));
  EXPECT_EQ(Gauge(), 78);
  // Here `b` was the first answer, a wrong one, and `a` is item 0, not knowing: the gauge stays at
  // 78.
  player.Enter("a");
  EXPECT_TRUE(ShowsAt(player, {10, 1}, " Explication de paille "));
  player.Enter();
  EXPECT_EQ(Gauge(), 78);
  EXPECT_FALSE(Shows(player, "merle"));
}

TEST_F(Steps, AWrongWordIsExplainedUnlessItIsAbsurd) {
  // The menu has nid on `b`, the right word, paille on `c` and fourchette on `d`. The file marks
  // fourchette as absurd, so `d` brings no explanation; `c` brings that of paille, and `a`, item
  // 0, that of the right word.
  Player& player = Reach(2);
  player.Enter("d");
  EXPECT_EQ(Gauge(), 78);
  EXPECT_TRUE(Shows(player, "tout au fond de son ___."));
  EXPECT_EQ(player.InkAt({20, 1}).bg, kBlue);
  player.Enter("c");
  EXPECT_TRUE(ShowsAt(player, {11, 3}, "Des tiges de foin."));
  player.Enter("a");
  EXPECT_TRUE(ShowsAt(player, {11, 3}, "Le nid est fait"));
  EXPECT_EQ(player.InkAt({11, 3}), (Ink{kWhite, kBrown}));
  EXPECT_EQ(Gauge(), 77);
}

TEST_F(Steps, SpellingWritesOnlyRightLettersAndExplainsAtTheThirdError) {
  Player& player = Reach(3);
  // The sentence already shows the P of PAILLE, so `a` is the first letter due. No i or l is typed
  // below, yet both appear: the step itself writes the right letter.
  player.Type("a1é x"_cp);
  player.Press({Enter, F7, F1});
  EXPECT_TRUE(Shows(player, "PAI___"));
  EXPECT_FALSE(Shows(player, "tiges"));
  player.Type("z;");
  EXPECT_TRUE(Shows(player, "PAIL__"));
  EXPECT_TRUE(ShowsAt(player, {15, 3}, "Des tiges"));
  EXPECT_EQ(Gauge(), 76);
}

TEST_F(Steps, AWrongAssociationMovesTheGaugeTwiceAsFar) {
  Player& player = Reach(4);
  player.Enter();
  EXPECT_TRUE(ShowsAt(player, {21, 2}, "On y pond."));
  player.Enter("c");
  EXPECT_EQ(Gauge(), 78);
}

TEST_F(Steps, GroupsGoInOrderAndTheSentenceEndsOnlyWhenWhole) {
  Player& player = Reach(5);
  player.Enter();
  // The first `b` is the end of the sentence, too early; `d` is its beginning, and wrong when
  // chosen twice. `a` is refused while only "Le merle" stands there, and ends the step once
  // "chante." has followed.
  for (const char* const item : {"b", "d", "d"}) player.Enter(item);
  EXPECT_FALSE(Shows(player, "Le nid"));
  player.Enter("a");
  EXPECT_TRUE(ShowsAt(player, {20, 3}, "Le nid"));
  for (const char* const item : {"b", "c"}) player.Enter(item);
  EXPECT_EQ(Trimmed(player.Row(15)), "Le merle chante.");
  EXPECT_EQ(Gauge(), 76);
  player.Enter("a");
  EXPECT_TRUE(Shows(player, "Tu veux continuer"));
}

TEST_F(Steps, APairStaysUntilItIsAnsweredRight) {
  Player& player = Reach(6);
  player.Press({Enter, Enter});
  for (const char* const example :
       {"calme et tranquille.", "grand et petit.", "départ et partir."_cp, "mer et mère."_cp}) {
    EXPECT_TRUE(Shows(player, std::string("Exemple : ") + example));
  }
  player.Enter("b");
  player.Press({Escape, Enter, Enter});
  EXPECT_TRUE(ShowsAt(player, {19, 2}, "\"Un nid\", ni grand ni petit."));
  // The file marks nid at column 5 of its line. The line is printed from column 2, so the word
  // starts in column 6.
  EXPECT_EQ(player.InkAt({19, 6}).fg, kRed);
  EXPECT_EQ(Gauge(), 78);
}

TEST_F(Steps, APositionIsTheNumberThatTheAnswerStartsWith) {
  Player& player = Reach(7);
  player.Press({Enter, Escape});
  // The first line has four words and only its third can be asked for, so this answer is right
  // without looking it up. The second line may ask for 3 or 4, hence `AskedPosition` below.
  player.Enter("3ème"_cp);
  EXPECT_EQ(Gauge(), 80);
  EXPECT_TRUE(player.InkAt({11, static_cast<int>(player.Row(11).find_first_not_of(' ')) + 1}).blinking);
  player.Enter();
  const int asked = Pupil().AskedPosition();
  player.Enter("00");
  EXPECT_TRUE(ShowsAt(player, {4, 50}, "Réponse : No"_cp + Number(asked)));
  EXPECT_EQ(Gauge(), 79);
}

// Without Shift, a French keyboard gives « & é " ' ( - è _ ç à » on the digit row.
TEST_F(Steps, APositionIsTypedOnAFrenchKeyboard) {
  Player& player = Reach(7);
  player.Press(Enter);
  const std::string asked = std::to_string(Pupil().AskedPosition());
  // None of these characters may leave a trace before the position. The two blanks expected after
  // it show that nothing follows either.
  player.Type("'a-");
  player.TypeOnFrenchDigitRow(asked);
  EXPECT_TRUE(ShowsAt(player, {4, 39}, asked + "  "));
  player.Press(Enter);
  EXPECT_EQ(Gauge(), 80);
}

// A pupil who types a position's digits with Shift on a French keyboard writes « ème » with the key of 7.
TEST_F(Steps, APositionKeepsItsEndingOnAFrenchKeyboard) {
  Player& player = Reach(7);
  player.Press(Enter);
  const std::string asked = std::to_string(Pupil().AskedPosition());
  player.Type(asked);
  // The same key must give a letter here, since a digit has already been typed: read as a 7, it
  // would turn 3 into 37.
  player.TypeOnFrenchDigitRow("7");
  player.Type("me");
  EXPECT_TRUE(ShowsAt(player, {4, 39}, asked + "ème"_cp));
  player.Press(Enter);
  EXPECT_EQ(Gauge(), 80);
}

// Without Shift, a French keyboard gives « à » on the key of 0.
TEST_F(Steps, AGridLetterMustBeTypedExactly) {
  for (const bool french : {false, true}) {
    Player& player = Reach(8);
    player.Enter();
    EXPECT_TRUE(ShowsAt(player, {4, 1}, "│p│ │ │ │e│"_cp));
    EXPECT_TRUE(Shows(player, "(0 si tu ne sais pas)"));
    // The letter is the right one but a capital, and must be refused like a wrong letter.
    player.Press(KeyOf(Upper(Pupil().AskedLetter(1))));
    EXPECT_TRUE(player.Glimpsed("█ █  █ █   █"_cp));
    french ? player.TypeOnFrenchDigitRow("0") : player.Type("0");
    EXPECT_FALSE(player.Glimpsed("█"_cp)) << french;
    EXPECT_TRUE(ShowsAt(player, {4, 1}, "│p│o│u│l│e│"_cp));
    EXPECT_EQ(Gauge(), 78);
  }
}

TEST_F(Steps, SixtyOneErrorsPassAndSixtyTwoDoNot) {
  // Each wrong word of step 2 counts for two errors, so 30 of them make 60. A wrong association
  // counts for one: step 4 adds one or two to reach 61 or 62, on either side of the limit.
  for (const int errors : {61, 62}) {
    Player& player = Reach(2);
    for (int i = 0; i < 30; ++i) player.Enter("c");
    Pupil().Play(2, 3);
    for (int i = 60; i < errors; ++i) player.Enter("c");
    Pupil().Play(4, kStepCount);
    EXPECT_TRUE(Shows(player, errors == 61 ? "Bravo !" : "Tu as fait trop d'erreurs"));
    EXPECT_EQ(Stored(1), errors == 61 ? ThemeStatus::Passed : ThemeStatus::ToRedo);
  }
}

TEST_F(Steps, TheGaugeStopsAtItsLowestGrade) {
  Player& player = Reach(4);
  for (int i = 0; i < 35; ++i) player.Enter("c");
  EXPECT_EQ(TrimmedRight(player.Row(24)), "   à    refaire"_cp);
}

TEST_F(Steps, AStopIsRefusedOrConfirmedInEveryStepButTheLast) {
  for (int step = 1; step < kStepCount; ++step) {
    SCOPED_TRACE(step);
    Player& player = Reach(step);
    if (step >= 5) player.Enter();
    const auto ask_to_stop = [&] { step == 7 ? player.Enter("0") : player.Press(Escape); };
    const std::string before = player.ScreenText();
    ask_to_stop();
    EXPECT_TRUE(Shows(player, "Es-tu sûr de vouloir"_cp));
    // Escape does not close the question. Enter then takes the item selected at first, the
    // refusal, and the screen must come back exactly as it was.
    player.Press({Escape, Enter});
    EXPECT_EQ(player.ScreenText(), before);
    ask_to_stop();
    player.Press({Down, Enter});
    EXPECT_TRUE(Shows(player, "Tu as abandonné"_cp));
    EXPECT_EQ(Stored(1), ThemeStatus::Abandoned);
    EXPECT_TRUE(RanCleanly(player));
  }
}

TEST_F(Steps, BetweenTwoStepsOnlyTheSelectionCounts) {
  Player& player = Reach(3);
  player.Type("aille");
  // This Escape ends the menu on its first item, which goes on to step 4, where `b` is the right
  // word. At the next menu Down selects the other item, and the same Escape now stops.
  player.Press(Escape);
  player.Enter("b");
  player.Press({Enter, Down, Escape});
  EXPECT_EQ(Stored(1), ThemeStatus::Abandoned);
}

TEST_F(Steps, AFaultyFileIsRefusedWhenItIsOpened) {
  // Each change breaks one rule of the reader. With 18 rows of text the menu starts on row 24 and
  // its two answers would end on row 26; from column 77 the last letter of PAILLE would fall in
  // column 81; the two long words bring the line to 28 + 26 + 25 = 79 letters, one too many.
  const std::vector<std::pair<std::string, std::string>> faults = {
      {"0,1,2,1,24,0", "0,1,3,1,24,0"},  // A link to no word.
      {"0,1,2,1,24,0", "0,1,2,1,24,2"},  // Two words, each the parent of the other.
      {"il construit,2", "il construit,3"},
      {"nid.\",3", "nid.\",18"},
      {"fourchette,20", "fourchette,3"},
      {"1,66,2", "1,66,20"},
      {"PAILLE,9", "PAILLE,77"},
      {"chante.,2", "chante.,0"},
      {"les oeufs,1", "les oeufs,3"},
      {"ni,4,1", "ni,5,1"},
      {"jeu7,8", "jeu7,7"},
      {"bec,aile", Repeat('a', 28) + "," + Repeat('b', 26)},
      {"jeu8", "jeu9"},
      {"jeu8,2", "jeu8,3"},
      {"poule", "coq"},
  };
  for (const auto& [piece, by] : faults) {
    SCOPED_TRACE(by);
    Replace(piece, by);
    Player& player = Open(1);
    EXPECT_TRUE(ShowsAt(player, {2, 1}, " THEME ABSENT "));
    player.Enter();
    EXPECT_TRUE(Shows(player, "TRAVAIL des"));
    // The theme is loaded before any result is saved, so the pupil's record must be unchanged.
    EXPECT_EQ(folder_.Read("feleves.brz"), "1\nZOE\n0\n");
  }
}

// The 69 letters and a blank lead to column 71. There "sur la branche" would end in column 84, so
// it is cut after "sur la " and the rest starts row 16. The 71 letters then fill columns 9 to 79,
// and "fin", due in column 81, opens row 17.
TEST(Rules, AGroupThatPassesTheEdgeIsCutAfterABlank) {
  SentenceLayout layout(15);
  layout.Add(Repeat('a', 69));
  const std::vector<PlacedText> pieces = layout.Add("sur la branche");
  ASSERT_EQ(Count(pieces), 2);
  EXPECT_EQ(pieces[0].at, Cell(15, 71));
  EXPECT_EQ(pieces[0].text, "sur la ");
  EXPECT_EQ(pieces[1].at, Cell(16, 1));
  EXPECT_EQ(layout.Add(Repeat('b', 71)).back().at, Cell(16, 9));
  EXPECT_EQ(layout.Add("fin").back().at, Cell(17, 1));
}

TEST(Rules, TheLineGrowsAndNeverAsksForItsEnds) {
  const std::vector<std::string> list = Split("a b c d e f g h");
  Random random;
  for (int turn = 1; turn <= kLineTurns; ++turn) {
    std::set<int> asked;
    // A hundred draws make it all but certain that both ends of the range turn up. On turn 1 there
    // are four words and only position 3; on turn 2, five words and positions 3 and 4.
    for (int i = 0; i < 100; ++i) {
      const WordLine line = DrawWordLine(random, list, turn);
      EXPECT_TRUE(std::ranges::is_permutation(line.words, std::span(list).first(turn + 3)));
      asked.insert(line.asked);
    }
    EXPECT_EQ(*asked.begin(), 3);
    EXPECT_EQ(*asked.rbegin(), turn + 2);
  }
}

}  // namespace
}  // namespace preau::themes
