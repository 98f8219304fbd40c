// A turn of work: the clock, the points and the maze.
#include "operations/maze.h"
#include "operations/tests/classroom_fixture.h"

namespace preau::operations {
namespace {

using enum Key;

class Work : public InClass {
 protected:
  // ZOE is second on the list and Enter takes the first operation of the grid, which is why the
  // tests read Pupils()[1] and levels[0].
  Player& StartSeries(int level, int score = 0) {
    Enrol({"LEO", "ZOE"}, level, score);
    Player& player = Start();
    OpenGrid(player, "zoe");
    player.Enter();
    return player;
  }

  /// A maze of one row: the pawn starts two open cells east of the exit, with a hidden wall on its right.
  void StoreCorridor() {
    Maze maze{.level = 3, .columns = 4, .rows = 1, .exit = {0, 0}, .start = {2, 0}};
    for (const WallPlace at : maze.WallPlaces()) maze[at] = Wall::Border;
    // The left sides of cells 1 and 2 are open, so two moves west lead from the start to the exit.
    // The left side of cell 3 is the hidden wall.
    for (int x = 0; x <= 3; ++x) maze[{{x, 0}, Side::Left}] = x < 3 ? Wall::Open : Wall::Hidden;
    LoadMaze(folder_.Files());
    SaveMaze(folder_.Files(), NextVisit::GoesOn, maze);
  }

  // Each right answer given in time earns one joker. The other questions are passed with two empty
  // answers and a key after the correction, which earns nothing.
  Player& ReachMaze(int jokers) {
    Player& player = StartSeries(1);
    AnswerRightly(player, jokers);
    for (int i = jokers; i < kSeriesLength; ++i) player.Press({Enter, Enter, Space});
    player.Press({Space, Space});
    return player;
  }
};

TEST_F(Work, AnswersEarnFromFourPointsToNone) {
  Player& player = StartSeries(1);
  // Level 1 allows 26 seconds, so this answer is in time and earns 4 points. The next one, at 26.5
  // seconds, earns 3.
  player.Wait(25.5s);
  AnswerRightly(player, 1);
  player.Wait(26.5s);
  AnswerRightly(player, 1);
  // A wrong first answer leaves 2 points for the second try, and that try has no time limit, as
  // the 2000 seconds show.
  player.Enter("0");
  player.Wait(2000s);
  AnswerRightly(player, 1);
  // Late and then wrong leaves 1 point. The total is 4 + 3 + 2 + 1 = 10, since the six questions
  // passed with empty answers add nothing.
  player.Wait(27s);
  player.Enter("0");
  AnswerRightly(player, 1);
  player.Press({Enter, Enter, Space});
  for (int place = 0; const Colour colour : {kGreen, kCyan, kBlue, kMagenta, kDarkGrey}) {
    EXPECT_EQ(player.Shown().Pixel({32 * place++ + 2, 461}), colour);
  }
  for (int i = 0; i < 4; ++i) player.Press({Enter, Enter, Space});
  player.Press({Enter, Enter});
  EXPECT_EQ(Pupils()[1].score, 10) << "saved before the last correction waits for a key";
  player.Press(Space);
  EXPECT_TRUE(Shows(player, "Tu t'en vois avec cet exercice."));
  EXPECT_TRUE(Shows(player, "Tu as droit à 1 joker pour essayer"_cp));
  EXPECT_EQ(Pupils()[1].levels[0], 1);
  EXPECT_EQ(Pupils()[0].score, 0);
}

TEST_F(Work, TheClockTicksAtTheEndUnlessSilenced) {
  Player& player = StartSeries(1);
  player.Wait(20.5s);
  EXPECT_TRUE(player.Log().tones.empty());
  EXPECT_EQ(player.Shown().Pixel({630, 200}), kBlack);
  EXPECT_EQ(player.Shown().Pixel({630, 201}), kGrey);
  // Three whole seconds go by between 20.5 and 23.5, with one tone for each.
  player.Wait(3s);
  EXPECT_EQ(Count(player.Log().tones), 3);
  player.Press(F7);
  // This runs past the 26 seconds allowed, so neither the last ticks nor the end of the time may
  // sound after F7.
  player.Wait(10s);
  EXPECT_TRUE(player.Log().tones.empty());
}

TEST_F(Work, AnAnswerIsNoLongerThanTheRightOneAndEscapeAbandons) {
  Player& player = StartSeries(kNeverWorked);
  const std::string answer = RightAnswer(player);
  // The sign and the slash leave no trace in the answer, and the digit too many is refused with a
  // beep. Left and the retyped last digit then check that typing replaces what is under the
  // cursor.
  player.Type("-/" + answer + "7");
  EXPECT_EQ(player.Beeps(), 1);
  player.Press(Left);
  player.Enter(answer.substr(answer.size() - 1));
  EXPECT_EQ(player.Shown().Pixel({2, 461}), kGreen);
  player.Press(Escape);
  EXPECT_TRUE(ShowsAt(player, {12, 26}, " ABANDON EN COURS DE PARTIE "));
  EXPECT_EQ(Pupils()[1].score, 0);
  // The level is already 1 although the series was abandoned: WorkOnKind saves a first attempt
  // before asking anything.
  EXPECT_EQ(Pupils()[1].levels[0], 1);
}

// Without Shift, a French keyboard gives « & é " ' ( - è _ ç à » on the digit row.
TEST_F(Work, AnAnswerIsTypedOnAFrenchKeyboard) {
  Player& player = StartSeries(kNeverWorked);
  const std::string answer = RightAnswer(player);
  // These characters must add nothing to the answer, or the right digits that follow would not
  // earn a green square.
  player.Type("'&a");
  player.TypeOnFrenchDigitRow(answer);
  player.Press(Enter);
  EXPECT_EQ(player.Shown().Pixel({2, 461}), kGreen);
}

TEST_F(Work, LevelAndScoreStopAtTheirTops) {
  // The record already stands at the top score. The pupil reaches it without passing it, 32760 +
  // 40 being cut to 32767, so the headline is the champion's and not the record's.
  folder_.Write("systeme.vlt", "0\nx\nMAITRE\n0 0 0 32767\n");
  Player& player = StartSeries(kTopLevel, 32760);
  AnswerRightly(player, kSeriesLength);
  EXPECT_TRUE(Shows(player, "tu es un champion"));
  EXPECT_TRUE(ShowsAt(player, {8, 19}, " Tu es au niveau maximum."));
  EXPECT_EQ(Pupils()[1].score, 32767);
  EXPECT_EQ(Pupils()[1].levels[0], kTopLevel);
}

TEST_F(Work, WallsFoundStayForTheNextPupil) {
  StoreCorridor();
  Player& player = ReachMaze(2);
  EXPECT_TRUE(Shows(player, "Quelqu'un a déjà commencé"_cp));
  // Bumping into the border above and below is free. The hidden wall takes a joker at each Right,
  // so the second Right uses up the last one.
  player.Press({Up, Down, Right});
  EXPECT_FALSE(player.Sees("tes jokers"));
  player.Press(Right);
  EXPECT_TRUE(Shows(player, "Tu as épuisé tes jokers."_cp));
  const auto [next, maze] = LoadMaze(folder_.Files());
  EXPECT_EQ(next, NextVisit::GoesOn);
  EXPECT_EQ(maze[WallCrossed(maze.start, kEast)], Wall::Found);
}

TEST_F(Work, TheExitLeadsToALargerMazeAndTheTeacherBackToTheFirst) {
  StoreCorridor();
  ReachMaze(1).Press({Left, Left});
  // The file begins with what awaits the next visit, then the level. Leaving the level 3 corridor
  // stores level 4, and the next visit, even without jokers, draws its larger maze.
  EXPECT_TRUE(folder_.Read("laby.vlt").starts_with(" 1 \n 4 \n"));
  ReachMaze(0);
  EXPECT_TRUE(folder_.Read("laby.vlt").starts_with(" 0 \n 4 \n 23 \n 15 \n"));
  // F9 between the two keys breaks the teacher's sequence, so the level stays at 4; F1 followed
  // directly by F10 goes back to level 1.
  ReachMaze(1).Press({F1, F9, F10});
  EXPECT_EQ(LoadMaze(folder_.Files()).maze.level, 4);
  ReachMaze(1).Press({F1, F10});
  EXPECT_TRUE(folder_.Read("laby.vlt").starts_with(" 1 \n 1 \n"));
  EXPECT_TRUE(folder_.Files().List("*.abime").empty());
}

}  // namespace

}  // namespace preau::operations
