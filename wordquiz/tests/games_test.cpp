// Each game on its own: its points, its keys, and its screen after the lexicon.
#include "wordquiz/games/games.h"

#include "wordquiz/tests/good_pupil.h"

namespace preau::wordquiz {
namespace {

using enum Key;
using enum QuestionType;

// The word is the one item of `list2`. ZABA has its A twice, so a test can tell whether a game
// takes one copy of a letter or both.
Question WordQuestion(QuestionType type, const std::string& word = "ZABA") {
  return {type, "Le sens du mot.", {}, {word}, {}};
}

Question Revision() { return {Recapitulation, "", {"Qui miaule ?", "Qui aboie ?"}, {"chat", "chien"}, {"1", "2"}}; }
// Values go with choices by place: 1 is right, 0 is wrong, and 2 ends the game. So "oui" and "si"
// are to be taken before "fini", for 15 points in all.
Question Several() {
  return {SeveralAnswers, "Le sens du mot.", {"oui", "non", "si", "fini"}, {"1", "0", "1", "2"}, {"", "Mais non."}};
}
Question Secret() { return {SecretMessage, "", {"ZAZA, VA."}, {}, {}}; }

class Games : public ::testing::Test {
 protected:
  // The lexicon file is named after the theme's base: `essai` plus `l.krv`.
  Games() { folder_.Write("essail.krv", "2\nCHAT,Il miaule.\nCHIEN,Il aboie.\n"); }

  /// Starts a game with no points, and goes through its instructions.
  Player& Open(const Question& question) {
    // The old player goes first, because its program works through `this` on the points, outcome
    // and question that are changed just below.
    player_.reset();
    play_.points = 0;
    outcome_.reset();
    played_ = question;
    const auto game = [this](Machine& m) {
      m.screen.SetMode(Mode::Graphics480);
      outcome_ = PlayGame(m, play_, played_);
    };
    Begin(player_.emplace(ProgramOf(game), folder_.Path()), question);
    return *player_;
  }

  // Members are destroyed in reverse order, so `player_` must stay last: its program uses the
  // folder, the play, the question and the outcome above it.
  ClassFolder folder_{"korvprog"};
  const Theme theme_{"essai"};
  Play play_{theme_, 0, 0};
  // A copy, because tests pass temporaries to Open while the game goes on reading the question
  // after that call returns.
  Question played_{};
  std::optional<Outcome> outcome_;
  std::optional<Player> player_;
};

struct Case {
  Question question;
  // Points at the end when Solve makes no mistake, with whatever the game charges by itself
  // already taken off.
  int faultless;
  /// Keys that make a wrong first answer, and what that costs.
  std::vector<Key> mistake;
  int mistake_cost;
  // What one press of F1 costs at the first wait for an answer.
  int help_cost;
  /// What shows again after the lexicon; empty for a game that does not offer it.
  std::string redrawn = "Le sens du mot.";
};

// One row for each game: question, faultless points, mistake keys, mistake cost, help cost, text
// to find again. In MentalCalc the results are places in the alphabet: 15 is O and 18 is R, hence
// OR.
std::vector<Case> Cases() {
  const Key q = KeyOf('q');
  const Key seven = KeyOf('7');
  return {
      {Revision(), 20, {}, 0, 0, "Qui miaule ?"},
      {{OneTooMany, "", {"un", "deux"}, {"trois"}, {"Compte."}}, 10, {}, 0, 0, "Quel est le mot nouveau"},
      {{OneAnswer, "Le sens du mot.", {"un", "deux"}, {"2"}, {}}, 10, {Enter}, 3, 0},
      {Several(), 15, {Down, Enter}, 2, 0},
      {WordQuestion(Hangman), 20, {q}, 2, 0},
      {WordQuestion(MixedLetters), 20, {q}, 2, 0},
      {{VerticalLeft, "Le sens du mot.", {"1", "2"}, {"OR"}, {"OIE", "RAT"}}, 10, {q}, 2, 0},
      {{VerticalRight, "Le sens du mot.", {"1", "2"}, {"ET"}, {"OIE", "RAT"}}, 10, {q}, 2, 0},
      {{MentalCalc, "", {"3 x 5", "9 + 9"}, {"OR"}, {"15", "18.0"}}, 20, {seven, Enter}, 5, 16, ""},
      {WordQuestion(Scratch), 20, {F1, q, Enter}, 10, 0},
      {WordQuestion(MusicCode), 40, {Enter}, 2, 0, ""},
      {Secret(), 15, {q, q, Enter}, 2, 1, ""},
      {{LetterGrid, "Le sens du mot.", {"", "", ""}, {"OR"}, {"Ronde."}}, 10, {q}, 2, 2},
      // Each showing costs 2 points a letter.
      {WordQuestion(BlinkingLetters), 20 - 8, {q, Enter, Space}, 5 + 8, 0},
      {WordQuestion(Segments), 20, {q}, 2, 0},
      {{MixedSyllables, "", {"TO", "MO"}, {"MOTO", "TOTO"}, {"Elle roule."}},
       20,
       {End, Enter},
       4,
       0,
       "Elle roule."},
      {WordQuestion(Morse), 20, {q}, 2, 1},
      {WordQuestion(Zigzag), 20, {q}, 2, 0},
      {WordQuestion(CatchLetters), 20, {q}, 2, 2},
      {WordQuestion(Framing), 40, {q}, 1, 0},
      {WordQuestion(Typing), 4, {q, Enter, Space}, 3, 3, ""},
      {WordQuestion(Sieve), 20, {q}, 5, 5},
      {WordQuestion(SlicedWord), 20, {q}, 5, 5},
  };
}

class EachGame : public Games, public ::testing::WithParamInterface<int> {
 protected:
  // Copied out, since the vector that Cases() returns is gone after this line. It must be declared
  // before `question_`, which refers into it.
  const Case case_ = Cases()[GetParam()];
  const Question& question_ = case_.question;
};

// The mistake comes first and the right answers follow in the same game. For OneAnswer, Enter
// takes "un" and loses 3, then Solve takes "deux" for 10, which leaves 7.
TEST_P(EachGame, ScoresRightAndWrongAnswers) {
  Player& player = Open(question_);
  for (const Key key : case_.mistake) player.Press(key);
  Solve(player, question_);
  EXPECT_EQ(outcome_, question_.type == SeveralAnswers ? Outcome::Over : Outcome::Found);
  EXPECT_EQ(play_.points, case_.faultless - case_.mistake_cost);
  EXPECT_TRUE(RanCleanly(player));
}

TEST_P(EachGame, ChargesForHelpButNotForPassing) {
  Player& player = Open(question_);
  // Read after Open, not assumed to be 0: BlinkingLetters has already charged 8 points for its
  // first showing by then.
  const int before = play_.points;
  player.Press(F1);
  EXPECT_EQ(before - play_.points, case_.help_cost);
  if (question_.type == Typing) {
    player.Press({End, Enter});
  } else {
    // Open replaces the player, so `player` is not used past this point. Escape leaves the
    // question about passing on show, Enter goes back to the game, and Down then Enter passes.
    Open(question_).Press({F2, Escape});
    EXPECT_TRUE(Shows(*player_, "vouloir passer?"));
    player_->Enter();
    EXPECT_FALSE(player_->Sees("vouloir passer?"));
    EXPECT_EQ(play_.points, before);
    Open(question_).Press({F2, Down, Enter});
    EXPECT_EQ(play_.points, before);
  }
  EXPECT_EQ(outcome_, Outcome::Passed);
}

TEST_P(EachGame, GoesOnAfterTheLexicon) {
  Player& player = Open(question_);
  player.Press(F3);
  ASSERT_EQ(player.Sees("Retour-jeu"), !case_.redrawn.empty());
  // These games do not offer the way back, so there is no screen to compare and nothing left to
  // play.
  if (case_.redrawn.empty()) return;
  player.Enter();
  EXPECT_TRUE(Shows(player, case_.redrawn));
  EXPECT_FALSE(player.Sees("Retour-jeu"));
  // Both need a key before they take an answer again. BlinkingLetters also charges for a second
  // showing, 4 letters at 2 points, which gives 20 - 8 - 8 = 4.
  if (question_.type == Morse || question_.type == BlinkingLetters) player.Press(Space);
  Solve(player, question_);
  EXPECT_EQ(play_.points, case_.faultless - (question_.type == BlinkingLetters ? 8 : 0));
}

// The suffix is the number of the question type, and GoogleTest wants distinct names, so a type
// can have one row in Cases() and no more.
INSTANTIATE_TEST_SUITE_P(, EachGame, ::testing::Range(0, Count(Cases())), [](const auto& test) {
  return "Type" + std::to_string(static_cast<int>(Cases()[test.param].question.type));
});

TEST_F(Games, TheRecapitulationHelpsAtTheSecondMistakeAndRestartsOnAStrayKey) {
  Player& player = Open(Revision());
  // The answers are listed in random order, so the row of "chat" is read from the screen. It earns
  // 10 on the first question, then costs 5 each time on the second, where "chien" is right.
  const int cat = TextAt(player, {8, 12}).starts_with("chat") ? 0 : 1;
  ChooseItem(player, cat);
  player.Enter();
  EXPECT_FALSE(player.Sees("AIDE"));
  player.Enter();
  EXPECT_TRUE(ShowsAt(player, {21, 1}, "Il aboie."));
  EXPECT_EQ(play_.points, 10 - 5 - 5);
  player.Type("x");
  EXPECT_TRUE(Shows(player, "Qui miaule ?"));
  player.Press({Enter, F3, Enter, Escape});
  EXPECT_TRUE(Shows(player, "Qui aboie ?"));
}

// Without Shift, a French keyboard gives « & é " ' ( - è _ ç à » on the digit row.
TEST_F(Games, AResultIsTypedOnAFrenchKeyboard) {
  Player& player = Open({MentalCalc, "", {"3 x 5", "9 + 9"}, {"OR"}, {"15", "18.0"}});
  // None of these three characters may leave a trace in the field, which has to read 15
  // afterwards.
  player.Type("'a-");
  player.TypeOnFrenchDigitRow("15");
  EXPECT_TRUE(ShowsAt(player, {18, 22}, "15 "));
  player.Press(Enter);
  // The stored result is "18.0", so the answer has to be compared as a number and not as text.
  player.TypeOnFrenchDigitRow("18");
  player.Press({Enter, Space});
  EXPECT_EQ(outcome_, Outcome::Found);
  EXPECT_EQ(play_.points, 20);
}

TEST_F(Games, AWordThatWasInTheListBringsTheHelp) {
  Player& player = Open({OneTooMany, "", {"un"}, {"deux"}, {"Compte."}});
  ChooseItem(player, TextAt(player, {9, 12}) == "un" ? 0 : 1);
  EXPECT_TRUE(ShowsAt(player, {21, 2}, "Compte."));
  EXPECT_EQ(play_.points, -3);
}

TEST_F(Games, ARightChoiceTakenTwiceCountsOnceTowardTheEnd) {
  Player& player = Open(Several());
  // "oui" taken twice earns 5 each time, but "si" is still to be found, so "fini" is refused and
  // costs 2.
  player.Press({Enter, Enter, End, Enter});
  EXPECT_TRUE(Shows(player, " Il en reste."));
  EXPECT_EQ(play_.points, 5 + 5 - 2);
  player.Press({F3, Enter});
  EXPECT_TRUE(ShowsAt(player, {9, 5}, "O U I"));
}

TEST_F(Games, HangmanGivesOneCopyOfALetterAtATime) {
  Player& player = Open(WordQuestion(Hangman));
  // The first two A's earn 5 each, the 7 is ignored, and the third A costs 2 because ZABA has no
  // more.
  player.Type("aa7a");
  EXPECT_TRUE(Shows(player, "Plus de A dans le mot"));
  EXPECT_EQ(play_.points, 5 + 5 - 2);
}

TEST_F(Games, APairTypedAgainCountsForNothing) {
  Player& player = Open(Secret());
  // A pair is the coded letter followed by the real one. The first coded letter stands for Z,
  // since the message starts with ZAZA.
  const std::string pair{TextAt(player, {10, 1}).front(), 'Z'};
  for (int i = 0; i < 3; ++i) player.Enter(pair);
  EXPECT_EQ(TextAt(player, {12, 1}), "Z▌Z▌, ▌▌."_cp);
  EXPECT_EQ(play_.points, 5);
  EXPECT_TRUE(Shows(player, "Tu passes"));
}

TEST_F(Games, TheBlinkingSaysHowToStopItAndCostsOnlyWhatHasBlinked) {
  Player& player = Open(WordQuestion(BlinkingLetters));
  player.Press(F1);
  player.Buffer(Space);
  player.Wait(2s);
  EXPECT_TRUE(ShowsAt(player, {30, 2}, "Quand tu voudras écrire le mot"_cp));
  player.Press(Space);
  // The first showing ran through the 4 letters for 8 points; the second was stopped after 2
  // letters for 4.
  EXPECT_EQ(play_.points, -8 - 4);
}

// F comes before M, so the first f costs 1 and becomes a bound. The second f and the c then fall
// outside the range and cost 5 between them, before M and A earn 10 each.
TEST_F(Games, FramingClosesItsBoundsIn) {
  Player& player = Open(WordQuestion(Framing, "MA"));
  player.Type("ff");
  EXPECT_TRUE(Shows(player, " Ne propose pas les lettres vertes."));
  player.Type("cma");
  EXPECT_EQ(play_.points, -1 - 5 + 10 + 10);
}

TEST_F(Games, SoundsSpellTheLetter) {
  // Goes through `player_` at each call, because Open puts a new player there between the two
  // checks.
  const auto heard = [&] {
    std::vector<double> tones;
    for (const HeardTone& tone : player_->Log().tones) tones.push_back(tone.hertz);
    return tones;
  };
  Open(WordQuestion(Morse, "K"));
  EXPECT_EQ(heard(), (std::vector<double>{150, 400, 150}));
  Open(WordQuestion(MusicCode, "K"));
  EXPECT_EQ(heard(), (std::vector<double>{543, 740}));
}

// Each letter has its own row, and its block is as many columns from the one above as the two
// letters are apart. E is 3 before H, so column 5 leads to column 2; K is 6 after E, so column 2
// leads to column 8.
TEST_F(Games, TheZigzagShowsTheGapsBetweenLetters) {
  const Player& player = Open(WordQuestion(Zigzag, "HEK"));
  EXPECT_TRUE(ShowsAt(player, {7, 1}, "  __█ "_cp));
  EXPECT_TRUE(ShowsAt(player, {8, 1}, " █_____ "_cp));
  EXPECT_TRUE(ShowsAt(player, {9, 1}, "       █ "_cp));
}

TEST_F(Games, TimeRunsOut) {
  Open(WordQuestion(Typing)).Wait(4.5s);
  EXPECT_TRUE(Shows(*player_, " T R O P   T A R D "));
  EXPECT_EQ(play_.points, -2);

  // The wait must start with the right letter on show, as it is letting that one go by that costs
  // 2 points.
  AwaitLetterToCatch(Open(WordQuestion(CatchLetters)));
  player_->Wait(4.5s);
  EXPECT_TRUE(player_->Glimpsed(" T R O P    T A R D "));
  EXPECT_EQ(play_.points, -2);
}

TEST_F(Games, CluesRunOut) {
  Open(WordQuestion(Scratch)).Press({Enter, Enter, Left, Enter});
  EXPECT_EQ(play_.points, -15);

  Open(WordQuestion(Sieve)).Press({F1, F1});
  EXPECT_TRUE(Shows(*player_, "Maintenant, tu dois trouver sans aide."));

  // Seven helps at 5 points each make 35, and the last one ends the game without the word being
  // found.
  Open(WordQuestion(SlicedWord)).Press({F1, F1, F1, F1, F1, F1, F1, Space});
  EXPECT_EQ(play_.points, -35);
  EXPECT_EQ(outcome_, Outcome::Over);
}

}  // namespace
}  // namespace preau::wordquiz
