// The seven exercises, played through their screens.
#include <algorithm>

#include "numeration/tests/classroom_fixture.h"
#include "numeration/tests/good_pupil.h"

namespace preau::numeration {
namespace {

using enum Key;

struct Course {
  Exercise exercise;
  int level;
};

// GoogleTest finds this by its name and builds the name of each parameterised test from it, so the
// output has to stay free of spaces and punctuation. Rank 0 at level 2 gives "Exercise1Level2".
void PrintTo(const Course& course, std::ostream* out) {
  *out << "Exercise" << static_cast<int>(course.exercise) + 1 << "Level" << course.level;
}

std::vector<Course> AllCourses() {
  std::vector<Course> courses;
  for (int rank = 0; rank < kExerciseCount; ++rank) {
    const auto exercise = static_cast<Exercise>(rank);
    for (int level = 1; level <= LevelCount(exercise); ++level) courses.push_back({exercise, level});
  }
  return courses;
}

// Row 23 carries one spade for each error of the run, which lets the tests count errors from the
// screen alone.
int Errors(const Player& player) { return static_cast<int>(std::ranges::count(player.Row(23), U'♠'_cp)); }

class EveryLevel : public InClass, public ::testing::WithParamInterface<Course> {
 protected:
  // Reads the last result back from the card on disk, so the run has to be over and saved before
  // this is called.
  void ExpectSaved(int right, int given) {
    const ResultRecord result = CardOf("LEA").results.back();
    EXPECT_EQ(result.exercise, GetParam().exercise);
    EXPECT_EQ(result.level, GetParam().level);
    EXPECT_EQ(std::pair(result.tally.right, result.tally.given), std::pair(right, given));
  }
};

TEST_P(EveryLevel, RightAnswersEndTheRunAtSeventyTwo) {
  const auto [exercise, level] = GetParam();
  // One right answer in the guessing game is a whole series of guesses, so two seeds are played
  // there instead of eight.
  for (int seed = 1; seed <= (exercise == Exercise::Guessing ? 2 : 8); ++seed) {
    Player& player = Begin(exercise, level, seed);
    for (int answered = 0; answered < 72; ++answered) {
      AnswerRightly(player, exercise);
      ASSERT_EQ(Errors(player), 0) << player.ScreenText();
    }
    ASSERT_TRUE(ShowsAt(player, {12, 13}, "Tu as assez travaillé"_cp));
    ExpectSaved(72, 72);
    EXPECT_TRUE(RanCleanly(player));
  }
}

// The counts add up to the limit. The first question takes one error and one right answer, the
// next nine take two errors each, and the last error is the twentieth: 1 + 18 + 1. With the single
// right answer, that makes 21 answers given.
TEST_P(EveryLevel, ErrorsBringHelpThenTheAnswerAndEndTheRunAtTwenty) {
  const auto [exercise, level] = GetParam();
  const bool converts = exercise == Exercise::Conversions;
  Player& player = Begin(exercise, level);
  AnswerWrongly(player, exercise);
  AnswerRightly(player, exercise);
  for (int question = 0; question < 9; ++question) {
    AnswerWrongly(player, exercise);
    ASSERT_TRUE(Shows(player, converts ? "Utilise le tableau." : "Je t'aide."));
    AnswerWrongly(player, exercise);
    // The explanation of a conversion unfolds one step per key, and its last step is the one that
    // states the answer.
    if (converts) player.Type("     ");
    ASSERT_TRUE(Shows(player, converts ? "La réponse est donc"_cp : "Non, voici la réponse."_cp));
    // Two exercises are left out: WorkOut cannot solve the game, and a frame has many right
    // answers, so the example shown need not be the midpoint that WorkOut picks.
    if (exercise != Exercise::Guessing && exercise != Exercise::Framing) {
      std::string screen = Upper(player.ScreenText());
      // The screen groups digits and may use capitals, while WorkOut gives bare figures or small
      // letters. Dropping the spaces and the case makes "1 235" match "1235".
      std::erase(screen, ' ');
      EXPECT_TRUE(Contains(screen, Upper(WorkOut(player, exercise)))) << player.ScreenText();
    }
    player.Press(Space);
  }
  AnswerWrongly(player, exercise);
  EXPECT_TRUE(ShowsAt(player, {12, 10}, "Tu as fait beaucoup d'erreurs."));
  ExpectSaved(1, 21);
  player.Press(Space);
  EXPECT_TRUE(Shows(player, "Tu travailles encore"));
  EXPECT_TRUE(RanCleanly(player));
}

INSTANTIATE_TEST_SUITE_P(All, EveryLevel, ::testing::ValuesIn(AllCourses()), ::testing::PrintToStringParamName());

using Exercises = InClass;

// The keys pressed before the wrong answer must leave the tally alone, so exactly one answer is
// recorded although the pupil leaves during the second try. Every pass adds one result to the same
// card, which is why the result of this exercise is found at index `rank`.
TEST_F(Exercises, EnterAloneCountsNothingAndEscapeLeavesEvenASecondTry) {
  for (int rank = 0; rank < kExerciseCount; ++rank) {
    const auto exercise = static_cast<Exercise>(rank);
    Player& player = Begin(exercise, 1);
    player.Press({Enter, F2, Backspace});
    AnswerWrongly(player, exercise);
    player.Press(Escape);
    EXPECT_TRUE(Shows(player, "Tu travailles encore"));
    EXPECT_EQ(CardOf("LEA").results.at(rank).tally.given, 1);
  }
}

// Mode "a" gives only additions or multiplications, "b" only their opposites, and "c" a mixture.
// The wide margin for "c" accepts 2 to 18 out of 20, enough to show that both kinds occur.
TEST_F(Exercises, TheModeChoosesTheOperations) {
  for (const auto& [exercise, up] : {std::pair{Exercise::AddUnit, "Ajoute"}, {Exercise::Scaling, "Multiplie"}}) {
    std::vector<int> ups;
    for (const char* const mode : {"a", "b", "c"}) {
      Player& player = Begin(exercise, 1, 1, mode);
      ups.push_back(0);
      for (int question = 0; question < 20; ++question) {
        if (player.Sees(up)) ++ups.back();
        EXPECT_FALSE(Contains(WorkOut(player, exercise), '.'));
        AnswerRightly(player, exercise);
      }
    }
    EXPECT_EQ(ups[0], 20);
    EXPECT_EQ(ups[1], 0);
    EXPECT_NEAR(ups[2], 10, 8);
  }
}

// The hint belongs to levels with decimals only, so level 1 of the same exercise must not mention
// the comma at all.
TEST_F(Exercises, DecimalLevelsSayHowToTypeTheComma) {
  using enum Exercise;
  for (const auto& [exercise, level] : {Course{Framing, 5}, {Figures, 5}, {Scaling, 2}, {Guessing, 4}}) {
    Player& player = Begin(exercise, level);
    AnswerWrongly(player, exercise);
    EXPECT_TRUE(Shows(player, "Pour la virgule, tape un point."));
    EXPECT_FALSE(Begin(exercise, 1).Sees("virgule"));
  }
}

TEST_F(Exercises, TheArrowPointsAtTheDigitThatChanges) {
  for (int level = 1; level <= 5; ++level) {
    Player& player = Begin(Exercise::AddUnit, level, level, "a");
    for (int question = 0; question < 9; ++question) {
      player.Enter("0");
      // The arrow has to be read between the two wrong answers: the second one puts the 1 of "+1"
      // in its place.
      const std::size_t arrow = player.Row(3).find(U'↑'_cp);
      player.Enter("0");
      // Of the digits that an addition changes, the one added to is the last.
      const std::string before = player.Row(2);
      const std::string after = player.Row(5);
      EXPECT_NE(before.at(arrow), after.at(arrow)) << player.ScreenText();
      // Adding one ten to 199 gives 209: the tens and the hundreds change, but nothing to the
      // right of the tens does. An equal tail and a different digit at the arrow therefore fix the
      // column exactly.
      EXPECT_EQ(before.substr(arrow + 1), after.substr(arrow + 1)) << player.ScreenText();
      EXPECT_EQ(player.Row(3).substr(arrow - 1, 2), "+1");
      player.Press(Space);
    }
  }
}

// Letters, commas and minus signs are ignored, and the entry stops at 14 characters. Opening the
// chart then puts the dashes back without counting an error.
TEST_F(Exercises, TheChartWipesWhatWasTypedAndCostsNothing) {
  Player& player = Begin(Exercise::AddUnit, 4);
  player.Type("x,-" + Repeat('9', 100));
  EXPECT_EQ(Trimmed(player.Row(4)), Repeat('9', 14));
  player.Press(F1);
  EXPECT_TRUE(ShowsAt(player, {8, 50}, "││unités de mille"_cp));
  // The chart starts at column 50, so only the first 49 characters of the row belong to the entry.
  EXPECT_EQ(Trimmed(player.Row(4).substr(0, 49)), "-------");
  EXPECT_EQ(Errors(player), 0);
}

// Both bounds are refused, which makes two errors and brings up the example. That example must lie
// strictly between the same bounds.
TEST_F(Exercises, ABoundIsNotInsideItsFrame) {
  Player& player = Begin(Exercise::Framing, 5);
  const std::vector<std::string> words = Split(player.Row(5));
  player.Enter(words.front());
  player.Enter(words.back());
  EXPECT_EQ(Errors(player), 2);
  const std::string example = Split(player.Row(14)).at(2);
  EXPECT_LT(std::stod(words.front()), std::stod(example));
  EXPECT_LT(std::stod(example), std::stod(words.back()));
}

TEST_F(Exercises, TheTemplateGivesThePlaceOfTheDigits) {
  Player& player = Begin(Exercise::Figures, 3);
  player.Enter("1");
  // One dash, a space and three dashes stand for a number such as "1 235". The blanks after them
  // show that no decimals are expected.
  EXPECT_TRUE(ShowsAt(player, {7, 18}, "- ---  "));
}

// Follows the explanation through its stages, first the starting unit and then the unit of
// arrival. Positions in a row's text count from 0 but those of a Cell from 1, hence the different
// offsets from the same name.
TEST_F(Exercises, TheExplanationPutsEachDigitUnderItsUnit) {
  Player& player = Begin(Exercise::Conversions, 4);
  for (int question = 0; question < 9; ++question) {
    const std::vector<std::string> words = Split(player.Row(2));
    player.Enter("0");
    player.Enter("0");
    const auto name_of = [&](const std::string& unit) { return player.Row(14).find("│"_cp + unit + " ") + 1; };
    EXPECT_TRUE(player.InkAt({14, name_of(words[3]) + 1}).blinking);
    player.Type("  ");
    // A point after the cell of the starting unit gives the number back.
    std::string row = player.Row(17);
    // If the row holds 1, 2 and 5 with the 2 under the starting unit, a point just after that cell
    // reads 12.5, the number in the question. A digit shifted by one cell would give ten times
    // more or less.
    row[name_of(words[3]) + 3] = '.';
    std::erase(row, ' ');
    EXPECT_EQ(std::stod(row), std::stod(words[2])) << player.ScreenText();
    player.Type("  ");
    const Cell arrival{17, name_of(words[5]) + 3};
    EXPECT_TRUE(player.InkAt(arrival).blinking);
    // The cell of arrival must hold the last whole digit of the answer: 0 for 1250, 2 for 12.5.
    EXPECT_TRUE(ShowsAt(player, arrival, std::to_string(std::stol(WorkOut(player, Exercise::Conversions)) % 10)));
    player.Type("  ");
  }
}

}  // namespace
}  // namespace preau::numeration
