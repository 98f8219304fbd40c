// A game on one story: points, clues, answers and the ways out.
#include "storyindex/rules.h"
#include "storyindex/tests/classroom_fixture.h"
#include "storyindex/wrapping.h"

namespace preau::storyindex {
namespace {

using enum Key;
using Playing = InClass;
using Lines = std::vector<std::string>;

/// Points, purchases and the text's value.
std::string Score(const Player& player) { return Joined(Split(player.Row(29).substr(54))); }

// Follows one score through a whole game, so each figure depends on those before it. A clue bought
// twice is paid twice: 100 - 3 - 3 = 94, with 6 spent.
TEST_F(Playing, EveryEventHasItsPrice) {
  Player& player = OpenStory(100);
  EXPECT_TRUE(ShowsAt(player, {2, 1}, " ▌▌▌▌▌, ses ███████"_cp));
  EXPECT_EQ(Score(player), "100 0 30");

  player.Press({Enter, Home, Enter, Enter});
  EXPECT_EQ(Dialog(player), "Un nom propre.");
  EXPECT_EQ(Score(player), "94 6 30");

  // A look at the index costs 1 and counts as spending.
  player.Type("i");
  EXPECT_TRUE(ShowsAt(player, {5, 3}, "cheval"));
  player.Press(Space);
  EXPECT_EQ(Score(player), "93 7 30");
  EXPECT_EQ(player.Shown().Pixel({0, 413}), kWhite) << "the picture is back";

  player.Enter();
  // A wrong word takes 2 points, but the total spent stays at 7.
  player.Enter("Lyon");
  EXPECT_EQ(Score(player), "91 7 30");

  // The answer costs 10, leaving 81 points and 17 spent. Writing the word correctly then earns 1,
  // hence 82.
  player.Press({Space, Down, Down, Enter});
  EXPECT_TRUE(ShowsAt(player, {22, 57}, "Paris. Regarde-le"));
  player.Press(Space);
  player.Enter("Paris");
  EXPECT_TRUE(ShowsAt(player, {2, 1}, " Paris, ses ███████"_cp));
  EXPECT_EQ(Score(player), "82 17 30");

  // The first word, written again, earns nothing more.
  FindEveryWord(player);
  EXPECT_EQ(Dialog(player), "Tu as trouvé tous les mots. Tu gagnes 13 points. Presse une touche."_cp);
  // Two more words bring 84, and the end pays the value less the spending, 30 - 17 = 13, which
  // makes 97.
  EXPECT_EQ(Score(player), "97 17 30");
  EXPECT_EQ(PupilFile(), " 1 \nLEA\n 97 \n\"01\"\n") << "saved before the last key";
  EXPECT_TRUE(RanCleanly(player));
}

// Text 01 is among those done, so it is worth 20 instead of 30. Clues at 12, 3 and 3 and two looks
// at the index make 20 spent, which takes 5 points to -15. The three words earn 3, and the end
// pays 20 - 20 = 0: the pupil finishes at -12. The list of texts done does not gain a second 01.
TEST_F(Playing, ATextDoneIsWorthLessAndSpendingItsValueWinsNothing) {
  Player& player = OpenStory(5, "1201");
  player.Press({Enter, Home, Down, Enter, Up, Enter, Enter});
  player.Type("i I ");
  player.Press({Down, Enter});
  EXPECT_EQ(Score(player), "-15 20 20");
  FindEveryWord(player);
  const std::string message = Dialog(player, 40);
  EXPECT_TRUE(Contains(message, "Tu ne gagnes donc rien. Tu as des dettes.")) << player.ScreenText();
  EXPECT_TRUE(message.ends_with("Presse une touche."));
  EXPECT_EQ(PupilFile(), " 1 \nLEA\n-12 \n\"1201\"\n");
}

// Points stay within a signed 16-bit number. Upwards, 32760 + 3 + 30 would be 32793 and is held at
// 32767; downwards, -32760 - 50 is held at -32768. A text given up is not added to those done.
TEST_F(Playing, PointsStopAtTheirLimits) {
  FindEveryWord(OpenStory(32760));
  EXPECT_EQ(PupilFile(), " 1 \nLEA\n 32767 \n\"01\"\n");
  OpenStory(-32760).Press({Escape, Down, Enter});
  EXPECT_EQ(PupilFile(), " 1 \nLEA\n-32768 \n\"\"\n");
}

TEST_F(Playing, GivingUpCostsFiftyPointsExceptWhileCopyingTheAnswer) {
  Player& player = OpenStory(100);
  // The second Escape takes back the first, and play goes on at no cost.
  player.Press({Escape, Down, Escape, Enter});
  EXPECT_TRUE(Shows(player, "Choisis le mot que tu"));
  player.Press({Enter, End, Enter, Down, F2, Enter, Enter});
  EXPECT_EQ(Dialog(player), "Un nom propre.");
  player.Press({End, Enter, Down, Enter});
  EXPECT_EQ(Dialog(player), "Tu as abandonné. Tu perds donc 50 points. Presse une touche."_cp);
  // One clue at 3 and the 50 for giving up: 100 - 53 = 47.
  EXPECT_EQ(PupilFile(), " 1 \nLEA\n 47 \n\"\"\n");

  OpenStory(100).Press({Enter, End, Up, Enter, Space, Escape, Enter});
  EXPECT_TRUE(Shows(*player_, "récris ce"_cp));
  player_->Press({Escape, Down, Enter});
  EXPECT_TRUE(Shows(*player_, "QUITTER"));
  // The count is still \"1\", as the fixture wrote it; the program would write \" 1 \". So the
  // file was not saved at all, and even the answer just bought leaves no mark in it.
  EXPECT_EQ(PupilFile(), "1\nLEA\n 100 \n\"\"\n");
}

TEST_F(Playing, AWrongWordIsExplained) {
  struct Case {
    Key to_hole;
    const char* typed;
    std::string message;
  };
  // Right leads to \"chevaux\", with stem \"chev\" and ending \"aux\"; Home stays on \"Paris\".
  // \"Chiens\" lacks the stem as well, yet the capital is what gets named. \"chevals\" has the
  // stem but not the ending, and \"cheveaux\" has both and is still misspelt.
  for (const auto& [to_hole, typed, message] : {
           Case{Right, "Chiens", "Pourquoi mettre une majuscule à ce mot ?"_cp},
           Case{Right, "x", "Ce mot n'est pas celui que j'attends."},
           Case{Home, "paris", "Le mot que tu cherches a besoin d'une MAJUSCULE."},
           Case{Right, "chevals", "Erreur dans la terminaison."},
           Case{Right, "cheveaux", "Je crois que tu as choisi le bon mot, mais il y a une erreur d'orthographe."},
       }) {
    Player& player = OpenStory(100);
    player.Press({to_hole, Enter, Enter});
    player.Enter(typed);
    EXPECT_EQ(Dialog(player), message + " Appuie sur une touche pour continuer.");
    EXPECT_EQ(player.Beeps(), 1);
  }
}

TEST_F(Playing, TheClueMenuSkipsItsGapAndTheFieldKeepsToTheWindow) {
  Player& player = OpenStory(100);
  player.Press({Enter, Escape, F2, Up, Up});
  EXPECT_TRUE(ShowsAt(player, {3, 64}, "Sens précis   12"_cp));
  EXPECT_EQ(player.InkAt({3, 64}).fg, kYellow);
  // Down goes from row 3 straight to row 6, over the gap between the clues and the other entries.
  player.Press(Down);
  EXPECT_EQ(player.InkAt({6, 64}).fg, kYellow);
  player.Type("z");
  EXPECT_EQ(player.Beeps(), 1);

  player.Type("e");
  player.Press({Enter, Backspace, F1});
  player.Type("«"_cp + Repeat('a', 30));
  // The field starts at column 64 and keeps 15 of the 30 letters; the quotation mark typed before
  // them was refused.
  EXPECT_EQ(TrimmedRight(player.Row(24)), Blanks(63) + Repeat('a', 15));
  player.Press(Escape);
  EXPECT_EQ(player.InkAt({2, 64}).fg, kYellow);
  EXPECT_EQ(Score(player), "100 0 30");
}

TEST_F(Playing, ADamagedStoryLeadsBackToTheMainMenu) {
  // Pairs of a sound piece of the story and what replaces it: a wrong count of lines or index
  // entries, a line without a hole, a hole beyond its line, an empty word, an unknown kind of
  // clue, a picture corner too low, a clue too long.
  const std::pair<std::string, std::string> damages[] = {
      {"\n0\n2\n", "\n0\n8\n"}, {"1,9,4", "0"},     {"1,9,4", "1,79,4"},   {"Paris,ari", ",ari"},
      {"Sv,", "Zz,"},           {"10\n2", "10\n3"}, {"100,50", "100,464"}, {"Au pluriel.", Repeat('x', 133)}};
  for (const auto& [sound, damaged] : damages) {
    // A fresh copy each round, so that the damages do not add up.
    std::string story = kStory;
    folder_.Write("essai.vnk", story.replace(story.find(sound), sound.size(), damaged));
    Player& player = LogIn(100);
    player.Enter();
    ASSERT_TRUE(ShowsAt(player, {1, 1}, "ERREUR")) << damaged;
    EXPECT_TRUE(player.Log().failures.at(0).starts_with("essai.vnk"));
    player.Press(Space);
    EXPECT_TRUE(Shows(player, "QUITTER"));
  }
}

TEST_F(Playing, AStoryIsPlayedWithoutItsPicture) {
  folder_.Files().Remove("chat.png");
  FindEveryWord(OpenStory(0));
  // From 0 points, three words at 1 and the full value of 30 make 33.
  EXPECT_EQ(PupilFile(), " 1 \nLEA\n 33 \n\"01\"\n");
}

TEST(Holes, KeysMoveAlongAndAcrossTheLines) {
  Story story;
  story.lines.resize(3);
  for (const int line : {0, 0, 0, 1, 2, 2}) story.words.push_back({.hole = {.line = line}});
  struct Move {
    int from;
    Key key;
    int to;
  };
  for (const auto& [from, key, to] : std::initializer_list<Move>{{2, Space, 3},
                                                                 {5, Right, 4},
                                                                 {0, Left, 0},
                                                                 {3, Left, 2},
                                                                 {2, Down, 3},
                                                                 {5, Down, 1},
                                                                 {2, Up, 5},
                                                                 {3, Up, 0},
                                                                 {5, Home, 4},
                                                                 {0, End, 2},
                                                                 {1, PageDown, 1}}) {
    EXPECT_EQ(WordAfterKey(story, from, key), to) << "from " << from;
  }
}

TEST(Wrapping, CutsAfterABlankOrElseAtTheWidth) {
  // The blank after a word counts in the width: \"un  chat \" would take 9, so the cut falls
  // before \"chat\". Blanks stay at the end of their line.
  EXPECT_EQ(CutIntoLines("un  chat dort", 8), (Lines{"un  ", "chat ", "dort"}));
  EXPECT_EQ(CutIntoLines("a bcdefghij k", 4), (Lines{"a ", "bcde", "fghi", "j k"}));
  // \"qui va là \" is exactly 10 long, but the blank before a question mark is no place to cut.
  EXPECT_EQ(CutIntoLines("qui va là ? dis"_cp, 10), (Lines{"qui va ", "là ? dis"_cp}));
  // Nor are the blanks inside quotation marks. The rest, \"« car » ici\", is as long as the width
  // and is still cut.
  EXPECT_EQ(CutIntoLines("mets « car » ici"_cp, 11), (Lines{"mets ", "« car » "_cp, "ici"}));
}

}  // namespace
}  // namespace preau::storyindex
