// The three phases, on a small text that stands in for the first one of the list.
#include "dictation/revision.h"
#include "dictation/tests/classroom_fixture.h"
#include "dictation/text.h"

namespace preau::dictation {
namespace {

using enum Key;

constexpr TextId kFirstText{Level::Ce, 1};

// The text to play comes second, after one whose line begins with the same title. Its gaps belong
// to sets 34, 2 and 61, and `été` and `les` are erased: five words in all. A gap gives its set,
// its right entry counted from 1, its column, row and width, then two hints. So `2,3,8,3,2` is set
// 2, third entry, column 8, row 3, two characters wide.
constexpr const char* kSample =
    "Autre\n1,1\n\"Bananes, poires\"\n0\n0\n0\n0\n"
    "Bananes\n102,2\n\"    chante en été.\"\n\"Les ami.. vo... loin.\"\n"
    "3\n34,1,1,1,3,Pense à il.,\n2,3,8,3,2,Premier indice,Second indice\n61,5,13,3,3,,\n"
    "1\n5,is,it,ie,ies,nt\n"
    "1,1\n"
    "2\nété,15,1,0\nles,1,3,1\n"_cp;

class Exercise : public InClass {
 protected:
  Player& OpenSample() {
    folder_.Write("miradol1.ce", kSample);
    // Gives LEA a blank card on each call, so `records.at(0)` is the record of the latest
    // exercise.
    Enrol({"LEA"});
    Open(LogIn("lea"), kFirstText);
    return *player_;
  }

  Player& ReachErasedWords() {
    Player& player = OpenSample();
    // Space ends the reading. The right entry is the first for the first gap and the last for the
    // other two, so no hint comes up, and the last Space goes on to the erased words.
    player.Press({Space, Enter, End, Enter, End, Enter, Space});
    return player;
  }
};

TEST_F(Exercise, WrongChoicesReachHintsCountersAndTheCard) {
  Player& player = OpenSample();
  // The third gap is number 2: the second one, in `ami..`, is an ending, which keeps its dots and
  // gets no number.
  EXPECT_TRUE(ShowsAt(player, {3, 1}, "Les ami.. vo[2] loin."));
  EXPECT_TRUE(ShowsAt(player, {6, 45}, "[1]→ on  ont"_cp));

  // Down moves from `on` to `ont`, the wrong entry, which brings up the hint.
  player.Press({Space, Down, Enter});
  EXPECT_TRUE(ShowsAt(player, {23, 1}, "Pense à il."_cp));
  EXPECT_TRUE(ShowsAt(player, {25, 64}, " 1 difficulté "_cp));
  player.Press(Enter);
  EXPECT_TRUE(ShowsAt(player, {1, 1}, "█   chante"_cp));

  player.Press({Space, Enter});
  EXPECT_TRUE(ShowsAt(player, {1, 1}, "On  chante"));
  EXPECT_TRUE(Shows(player, "Premier indice"));
  player.Press(Enter);
  EXPECT_TRUE(Shows(player, "Second indice"));
  EXPECT_TRUE(ShowsAt(player, {3, 1}, "Les ami   vo "));

  // Five entries: Right from the first column's extra row goes to the last one.
  player.Press({Space, Enter, Down, Down, Left, Right, Right, Enter, Space});
  player.Enter("été"_cp);
  player.Enter("les");
  const PupilCard card = CardOf("LEA");
  // The score goes by tries, 4 errors for 5 words, while each of the three sets gains 1 on the
  // card.
  EXPECT_EQ(card.records.at(0).score, " 4 err. / sur 5");
  for (const int set : {34, 2, 61}) EXPECT_EQ(card.Errors(set), 1) << set;

  player.Press(Space);
  EXPECT_TRUE(ShowsAt(player, {10, 30}, "Pour trouver 5 mots,"));
  EXPECT_TRUE(ShowsAt(player, {12, 29}, "tu as eu 4 difficultés."_cp));
  player.Press(Space);
  EXPECT_TRUE(Shows(player, "Ecris ton nom."));
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(Exercise, AnErasedWordIsAskedUntilTypedOrRevealed) {
  Player& player = ReachErasedWords();
  player.Press(Enter);
  player.Type("E");
  EXPECT_TRUE(ShowsAt(player, {22, 29}, "minuscules"));
  // The underscore and the fourth letter leave no trace: `ete` fills the three places and the full
  // stop stays.
  player.Type("e_tes");
  EXPECT_TRUE(ShowsAt(player, {1, 12}, "en ete."));
  player.Press(Enter);
  EXPECT_TRUE(ShowsAt(player, {1, 12}, "en    ."));
  // F1 gives the first letter. It outlasts the `z` that Left takes back and a stop refused with 2,
  // so that `té` is enough to finish the word.
  player.Press({KeyOf('x'), F1, KeyOf('z'), Left, Escape, KeyOf('2')});
  player.Enter("té"_cp);
  EXPECT_TRUE(ShowsAt(player, {1, 12}, "en été."_cp));

  // One letter for each F1: three of them reveal `les`, shown with its capital.
  player.Press({F1, F1, F1});
  EXPECT_TRUE(ShowsAt(player, {3, 1}, "Les ami"));
  EXPECT_EQ(CardOf("LEA").records.at(0).score, " 5 err. / sur 5");
}

TEST_F(Exercise, StoppingLeavesAbandonAndNoErrorOnTheCard) {
  // A stop before the first choice, among the gaps after an error, and among the erased words.
  const std::vector<std::vector<Key>> ways = {
      {Space},
      {Space, Down, Enter, Space, End, Enter},
      {Space, Down, Enter, Space, End, Enter, End, Enter, Space},
  };
  for (const std::vector<Key>& keys : ways) {
    Player& player = OpenSample();
    for (const Key key : keys) player.Press(key);
    const std::string before = player.ScreenText();
    // Enter does not answer the question and 2 refuses the stop, so the screen must come back
    // exactly as it was.
    player.Press({Escape, Enter, KeyOf('2')});
    EXPECT_EQ(player.ScreenText(), before);
    player.Press({Escape, KeyOf('1')});
    EXPECT_TRUE(Shows(player, "TRAVAIL des"));
    EXPECT_EQ(CardOf("LEA").records.at(0).score, "Abandon");
    // Two of the ways make an error in set 34, which must not reach the card.
    EXPECT_EQ(CardOf("LEA").Errors(34), 0);
  }
}

// Without Shift, a French keyboard gives « & » and « é » on the keys of 1 and 2.
TEST_F(Exercise, AStopIsAnsweredOnAFrenchKeyboard) {
  Player& player = OpenSample();
  player.Press(Space);
  const std::string before = player.ScreenText();
  player.Press(Escape);
  player.TypeOnFrenchDigitRow("2");
  EXPECT_EQ(player.ScreenText(), before);
  player.Press(Escape);
  // The character `&` alone is no answer, so the question stays; the key of 1 on the French row,
  // pressed next, does answer it.
  player.Type("&");
  EXPECT_TRUE(Shows(player, "1 = O U I"));
  player.TypeOnFrenchDigitRow("1");
  EXPECT_TRUE(Shows(player, "TRAVAIL des"));
}

TEST_F(Exercise, OnlyAFinishedTextShinesInTheList) {
  const auto colour_of_first_text = [&] {
    // Down moves the selection off the first text, whose own colour can then be read.
    LogIn("lea").Press({Enter, Down});
    return player_->InkAt({6, 11}).fg;
  };
  OpenSample();
  EXPECT_EQ(colour_of_first_text(), kCyan);
  // Six F1 reveal both erased words, of three letters each, and so finish the text.
  ReachErasedWords().Press({F1, F1, F1, F1, F1, F1});
  EXPECT_EQ(colour_of_first_text(), kWhite);
}

TEST_F(Exercise, AnImposedRevisionComesBackUntilItsTextIsFinished) {
  const int set = Revisions().front().sets.front();
  // No entry of `Revisions` has set 61, so even 99 errors there must not impose a revision or hide
  // the one that is due.
  constexpr int kSetWithNoRevision = 61;
  folder_.Write("miradol1.rev",
                "\"a ou à\"\n1,1\n\"Il . faim . midi.\"\n2\n21,1,4,1,1,,\n21,2,11,1,1,,\n0\n0\n0\n"_cp);
  Enrol({"LEA"});
  PupilCard card = CardOf("LEA");
  card.Errors(kSetWithNoRevision) = 99;
  // At 4 the level menu still opens; the fifth error, added below, brings the revision.
  card.Errors(set) = kTooManyErrors - 1;
  SavePupilCard(folder_.Files(), card);
  EXPECT_TRUE(Shows(LogIn("lea"), "C  M  1"));

  ++card.Errors(set);
  SavePupilCard(folder_.Files(), card);
  // Left at once, then at its second gap: imposed again each time.
  for (const std::vector<Key>& leaving : {std::vector<Key>{Escape}, {Down, Enter, Space, Escape}}) {
    EXPECT_TRUE(Shows(LogIn("lea"), "exercice de révision"_cp));
    player_->Press(Space);
    EXPECT_TRUE(Shows(*player_, "Choisis ta réponse"_cp));
    for (const Key key : leaving) player_->Press(key);
    player_->Press(KeyOf('1'));
    EXPECT_TRUE(Shows(*player_, "TRAVAIL des"));
    card = CardOf("LEA");
    EXPECT_EQ(card.records.back().text, (TextId{Level::Revision, 1}));
    EXPECT_EQ(card.records.back().score, "Abandon");
    // Still 5: the error of the second round is not added, and a revision that is left clears
    // nothing.
    EXPECT_EQ(card.Errors(set), kTooManyErrors);
  }

  EXPECT_TRUE(Shows(LogIn("lea"), "exercice de révision"_cp));
  // Finished with one error, which is all that the counter keeps.
  player_->Press({Space, Enter, Enter, Space});
  EXPECT_TRUE(Shows(*player_, "Pour trouver"));
  card = CardOf("LEA");
  EXPECT_EQ(Count(card.records), 3);
  EXPECT_EQ(card.records.back().score, " 1 err. / sur 2");
  // 5 at the start and 1 made in the revision: 6 - 5 leaves 1.
  EXPECT_EQ(card.Errors(set), 1);
  EXPECT_EQ(card.Errors(kSetWithNoRevision), 99);
  player_->Press(Space);
  EXPECT_TRUE(Shows(LogIn("lea"), "C  M  1"));
}

TEST_F(Exercise, ADamagedTextEndsTheProgramAndLeavesTheCardAlone) {
  Enrol({"LEA"});
  // Each text breaks one rule of the format. The first has no text of the wanted title; the second
  // announces a gap and stops; the one with column 80 and width 2 would run past the edge of the
  // screen; `Le` is an erased word with a capital.
  for (const char* const text : {
           "Autre,1,1,a,0,0,0,0",
           "Bananes,1,1,a,1",
           "Bananes,21,1",
           "Bananes,1,1,a,1,21,3,1,1,1,,,0,0,0",
           "Bananes,1,1,a,1,61,1,1,1,1,,,0,0,0",
           "Bananes,1,1,a,1,21,1,1,2,1,,,0,0,0",
           "Bananes,1,1,a,1,21,1,80,1,2,,,0,0,0",
           "Bananes,1,1,a,0,0,1,1,0",
           "Bananes,1,1,a,0,0,0,1,,1,1,0",
           "Bananes,1,1,a,0,0,0,1,Le,1,1,0",
           "Bananes,2,11,a,b,1,21,1,1,1,1,,,0,0,0",
       }) {
    SCOPED_TRACE(text);
    folder_.Write("miradol1.ce", text);
    Open(LogIn("lea"), kFirstText);
    player_->Press(Space);
    EXPECT_EQ(player_->Ended(), Ending::Failed);
    // The message must begin with the name of the file, so that the damaged one can be found.
    EXPECT_TRUE(player_->Log().failures.at(0).starts_with("miradol1.ce"));
  }
  EXPECT_TRUE(CardOf("LEA").records.empty());
}

TEST(TextFiles, HoldFiveTextsEach) {
  // Tests both sides of a limit: text 5 is the last in file 1 and text 6 the first in file 2; 25
  // and 30 close files 5 and 6.
  for (const auto& [number, group] : {std::pair{5, '1'}, {6, '2'}, {25, '5'}, {30, '6'}}) {
    EXPECT_EQ(MakeTextFileName({Level::Ce, number}), std::string("miradol") + group + ".ce");
  }
}

}  // namespace
}  // namespace preau::dictation
