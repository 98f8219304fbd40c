// The exercises, played through their screens.
#include <algorithm>

#include "reading/tests/classroom_fixture.h"
#include "reading/tests/good_pupil.h"

namespace preau::reading {
namespace {

using enum Key;

// Offers two ways in. PlayToTheEnd hands a whole run to GoodPupil, for tests about a series as a
// whole, while Begin and BeginOnEau stop at the first wait, so that a test can press its own keys
// and look at the screen between them.
class Exercises : public InClass {
 protected:
  // LEA plays the whole series and leaves the program at the name screen.
  void PlayToTheEnd(const Series& series, Exercise exercise, int level) {
    SCOPED_TRACE(series.name + ", level" + Number(level));
    Enrol({"LEA"}, level);
    Offer(series.name, series.kind);
    // The seed follows the level, so a run that fails can be played again with the same draws.
    Player& player = Start({.seed = static_cast<std::uint64_t>(level)});
    OpenFirstSeries(player);
    player.Enter("lea");
    Choose(player, exercise);
    GoodPupil(player, series, level).PlayRun(exercise);
    // A failed ASSERT leaves this helper but not its caller, so a loop over the series still goes
    // on to the next one.
    ASSERT_TRUE(Shows(player, series.kind == SeriesKind::Story ? "L'histoire est finie." : "plus de phrase"));
    player.Press(Space);
    // GoodPupil makes no mistake and asks for no help, so anything less than full praise means
    // that a right answer was refused.
    EXPECT_TRUE(player.Sees("Parfait.") || Shows(player, "sans-faute"));
    EXPECT_TRUE(RanCleanly(player));
  }

  // LEA at the first wait of an exercise on the series EAU.
  Player& BeginOnEau(Exercise exercise, int level = 1) {
    Offer("EAU", SeriesKind::Independent);
    return BeginOffered(exercise, level);
  }

  // Up to the first wait of an exercise on one sentence.
  Player& Begin(const std::string& sentence, Exercise exercise, int level = 5) {
    // The fields are the beginning, the end, the number of middles, an empty text, then the count
    // of extra words and the words. Quoting keeps a comma inside the sentence, as in "Où est Léa,
    // ce soir ?", from ending its field.
    folder_.Write("UNE.TAV", "1,1\n" + Quoted(sentence) + ",\"\",0,\"\",1,loup\n");
    Offer("UNE", SeriesKind::Story);
    return BeginOffered(exercise, level);
  }

  // LEA at the first wait of an exercise on the only series offered.
  Player& BeginOffered(Exercise exercise, int level) {
    Enrol({"LEA"}, level);
    Player& player = Start();
    OpenFirstSeries(player);
    player.Enter("lea");
    Choose(player, exercise);
    player.Enter();
    return player;
  }
};

bool Offers(SeriesKind kind, Exercise exercise) { return std::ranges::count(ExercisesFor(kind), exercise) > 0; }

// The fixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class EachExercise : public Exercises, public ::testing::WithParamInterface<Exercise> {};
INSTANTIATE_TEST_SUITE_P(All, EachExercise,
                         ::testing::Values(kRebuild, kFinish, kErasedWords, kFlash, kDecode, kMixedWords,
                                           kMixedSentences, kQuestions));

TEST_P(EachExercise, PlaysEveryShippedSeriesOnFortyColumns) {
  // The copy is needed twice over. It outlives the temporary that LoadCatalogue returns, which a
  // reference into that temporary would not, and it keeps the shipped list in memory while
  // PlayToTheEnd overwrites the catalogue file with a single series.
  for (int turn = 0; const auto& [name, kind] : Catalogue(LoadCatalogue(folder_.Files()).value())) {
    // The turn advances only when a series is played, so levels run 1, 2, 3, 4 and back to 1 with
    // the fifth series, or 1, 2, 3 and back to 1 with the fourth for kMixedSentences.
    const int narrow_levels = GetParam() == kMixedSentences ? 3 : 4;
    if (Offers(kind, GetParam()))
      PlayToTheEnd(LoadSeries(folder_.Files(), name), GetParam(), 1 + turn++ % narrow_levels);
  }
}

TEST_P(EachExercise, PlaysEveryShippedSeriesOnEightyColumns) {
  for (int turn = 0; const auto& [name, kind] : Catalogue(LoadCatalogue(folder_.Files()).value())) {
    // Levels run from 5 to 9 and start over with the sixth series played.
    if (Offers(kind, GetParam())) PlayToTheEnd(LoadSeries(folder_.Files(), name), GetParam(), 5 + turn++ % 5);
  }
}

TEST_P(EachExercise, PlaysInMonochromeOnEightyColumns) {
  SetMonochrome();
  // kQuestions needs a series of passages; the other exercises play sentences, which EAU has.
  PlayToTheEnd(LoadSeries(folder_.Files(), GetParam() == kQuestions ? "QDESENS1" : "EAU"), GetParam(), 1);
}

TEST_F(Exercises, InMonochromeTheFrameOfTheRebuiltSentenceShowsOnItsGrey) {
  SetMonochrome();
  Player& player = BeginOnEau(kMixedWords);
  EXPECT_TRUE(ShowsAt(player, {21, 1}, "┌──"_cp));
  EXPECT_EQ(player.InkAt({21, 1}), (Ink{kDarkGrey, kGrey}));
}

TEST_F(Exercises, PlayTheLongestAndThePoorestSentencesThatTheUtilityTakes) {
  Series series{"LIMITES"};
  // These texts strain different things: words almost as wide as a column, a string of tiny words
  // around a lone colon, a hyphen with several marks, and a sentence that is nearly one word
  // repeated.
  for (const char* const text : {
           "Extraordinairement fatigués, les explorateurs redescendirent tranquillement, malheureusement "
           "accompagnés d'innombrables moustiques particulièrement affamés."_cp,
           "Un à un, deux à deux, il y a là des gens : ils vont au bal du roi."_cp,
           "Le grand-père de Lou regarde les bateaux, puis il demande : qui vient avec moi ?"_cp,
           "Le ba ba ba ba ba ba ba ba ba.",
       }) {
    series.sentences.push_back({text, {""}, "", {"loup", "lune"}});
  }
  // This also writes a catalogue, which PlayToTheEnd then replaces by one that offers the same
  // series.
  SaveSeries(folder_.Files(), series, {});
  for (const Exercise exercise : ExercisesFor(series.kind)) {
    // One level from the forty-column screens and one from the eighty-column screens.
    for (const int level : {2, 9}) PlayToTheEnd(series, exercise, level);
  }
}

TEST_F(Exercises, RebuildShowsGroupsOnTimeAndAgainOnRequest) {
  Player& player = Begin("Le petit chat dort.", kRebuild, 4);
  EXPECT_EQ(player.Shown().Columns(), 40);
  EXPECT_TRUE(ShowsAt(player, {4, 20}, "│→Le petit "_cp));
  // A key that means nothing here must not bring the next group forward. The two waits after it
  // add up to 1.6 seconds, which places the change between 1.4 and 1.6 seconds.
  player.Type("x");
  player.Wait(1.4s);
  EXPECT_FALSE(player.Sees("chat"));
  player.Wait(0.2s);
  EXPECT_TRUE(ShowsAt(player, {5, 22}, "chat dort."));
  player.Press(Space);

  // The menu starts on row 4 with the letter a, so a word found on row 6 is picked with c. A word
  // that is not on the screen makes value() throw.
  const auto pick = [&](const char* word) {
    player.Enter(std::string{static_cast<char>('a' + player.Find(std::string("> ") + word).value().row - 4)});
  };
  pick("loup");
  EXPECT_EQ(player.Beeps(), 1);
  pick("Le");
  // F1 starts the showing again, and one Space for each of the two groups brings the pupil back to
  // the menu with "Le" still in place.
  player.Press({F1, Space, Space});
  EXPECT_TRUE(ShowsAt(player, {1, 1}, "Le "));
  EXPECT_FALSE(player.Sees("> Le"));
  player.Press(Escape);
  EXPECT_TRUE(Shows(player, "Tu n'as pas fini l'histoire."));
  // "loup" was the wrong go and "Le" the right one; the help is counted apart from both.
  EXPECT_TRUE(Shows(player, "Tu as réussi 1 coup pour 2 coups joués."_cp));
  EXPECT_TRUE(Shows(player, "Tu as eu besoin d'aide 1 fois."));
}

TEST_F(Exercises, ErasedWordsGiveLettersUntilTheWordIsGivenAway) {
  Player& player = Begin("Tom dit : l'eau bout.", kErasedWords, 1);
  // The first word and the punctuation stay visible, down to the apostrophe inside "l'eau".
  EXPECT_TRUE(ShowsAt(player, {5, 1}, "Tom *** : *'*** ****."));
  player.Enter("dot");
  EXPECT_EQ(player.Beeps(), 1);
  player.Enter("dit");
  player.Press({F1, F1});
  // Two helps give l and e, and the apostrophe comes free. Two more give a and u, which completes
  // the word: four helps for four letters.
  EXPECT_TRUE(Shows(player, "Début du mot : l'e "_cp));
  player.Press({F1, F1});
  EXPECT_TRUE(Shows(player, "Tu n'as trouvé aucune lettre."_cp));
  EXPECT_TRUE(Shows(player, " 1 / 2"));
  EXPECT_TRUE(Shows(player, " 4 aides"));
}

TEST_F(Exercises, FlashShowsAPieceAgainAfterAnErrorOrOnRequest) {
  Player& player = Begin("Où est Léa, ce soir ?"_cp, kFlash, 5);
  EXPECT_TRUE(ShowsAt(player, {2, 1}, "** *** ***, ** **** ?"));
  player.Press(Space);
  EXPECT_FALSE(player.Sees("est"));
  // The same words without their accents are refused, and the flashed piece must be typed with its
  // comma.
  player.Enter("Ou est Lea,");
  EXPECT_TRUE(player.Glimpsed(" N  O  N "));
  player.Press(F1);
  EXPECT_TRUE(player.Glimpsed("Où est Léa,"_cp));
  player.Enter("Où est Léa,"_cp);
  // A piece that was typed correctly is uncovered in its place, while the next one keeps its
  // stars.
  EXPECT_TRUE(ShowsAt(player, {2, 1}, "Où est Léa, ** **** ?"_cp));
}

TEST_F(Exercises, DecodingRestoresCapitalsAndGivesAPairAsAnAid) {
  Player& player = Begin("Ana a", kDecode, 1);
  player.Press(F1);
  EXPECT_TRUE(ShowsAt(player, {23, 19}, "  =  a"));
  player.Type("o");
  EXPECT_TRUE(Shows(player, "  =  o --> N O N "));
  // A and a share one symbol, so after this a single step down to the letter n completes "Ana a".
  player.Type("Aa");
  EXPECT_TRUE(ShowsAt(player, {2, 1}, "A"));
  player.Press(Down);
  player.Type("n");
  EXPECT_TRUE(ShowsAt(player, {2, 1}, "Ana a"));
  EXPECT_TRUE(Shows(player, " 2 / 4"));
}

TEST_F(Exercises, WrongAndLateAnswersAreCounted) {
  Player& player = BeginOnEau(kMixedWords, 3);
  player.Enter("b");
  EXPECT_TRUE(Shows(player, "Et  si !!!"));
  player.Press({Space, Escape});
  EXPECT_TRUE(Shows(player, "Tu as réussi 1 coup pour 2 coups joués."_cp));

  player.Press({Space, Down, Enter});
  Choose(player, kMixedSentences);
  player.Enter();
  // Just over four seconds is late at level 3; the answer that follows is then counted as a delay.
  player.Wait(4.1s);
  player.Enter();
  EXPECT_TRUE(ShowsAt(player, {21, 30}, " 1 retard"));
  player.Press({Enter, Escape});
  EXPECT_TRUE(Shows(player, "Tu as  été  en  retard 1 fois."_cp));
}

TEST_P(EachExercise, InstructionsFitTheScreenAndLeadOn) {
  Enrol({"LEA"}, 9);
  // The series must be of a kind that offers the exercise, or it would not be in the menu for
  // Choose to find.
  GetParam() == kQuestions ? Offer("QDESENS1", SeriesKind::Questions) : Offer("EAU", SeriesKind::Independent);
  Player& player = Start();
  OpenFirstSeries(player);
  player.Enter("lea");
  Choose(player, GetParam());
  player.Enter("b");
  EXPECT_TRUE(Shows(player, "Pour continuer"));
  // The limit of nine pages ends the loop even if a page keeps coming back.
  for (int page = 0; page < 9 && player.Sees("Pour continuer"); ++page) player.Press(Space);
  // The exercises are compared by their order: instructions for kRebuild and kFinish lead on
  // without showing that menu again, while those for the later exercises return to it.
  EXPECT_EQ(player.Sees("MODE  D'EMPLOI"), GetParam() > kFinish) << player.ScreenText();
  EXPECT_TRUE(RanCleanly(player));
}

}  // namespace
}  // namespace preau::reading
