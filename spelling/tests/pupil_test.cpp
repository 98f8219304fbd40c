// A pupil's turn: the name, the chooser, the gaps, the revision and where the result goes.
#include <filesystem>
#include <set>

#include "spelling/progress.h"
#include "spelling/tests/classroom_fixture.h"
#include "spelling/tests/failing_sync.h"

namespace preau::spelling {
namespace {

using enum Key;
using Pupil = InClass;

TEST_F(Pupil, TheFirstFiveErrorsAreRevisedAndAllAreCounted) {
  const Exercise exercise = Numbered(25);
  Offer(exercise);
  Player& player = Start();
  Begin("lea");
  const Sentence first = OnShow(exercise);
  // That makes 2 errors on the first sentence and 10 on the next ten, 12 in all. With the nine
  // sentences further down, the right answers come to 1 + 10 + 9 = 20, which brings on the
  // revision.
  Solve(exercise, 1, 2);
  Solve(exercise, 10, 1);
  EXPECT_TRUE(ShowsAt(player, {20, 53}, " O  U  I "));
  EXPECT_TRUE(ShowsAt(player, {11, 69}, " N  O  N "));
  Solve(exercise, 9);
  EXPECT_TRUE(Shows(player, " Revoici des phrases"));
  // Space passes the announcement. Escape must not end the turn here: the loop below still expects
  // a sentence on show.
  player.Press({Space, Escape});
  // The first sentence was missed twice, so it takes two of the five places in the revision, and
  // the next three missed take the others. The error made here the second time is counted, 12 + 1
  // = 13, but brings no further repeat.
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(OnShow(exercise), first);
    Solve(exercise, 1, time);
  }
  Solve(exercise, 3);
  EXPECT_TRUE(ShowsAt(player, {9, 35}, " 13 erreurs"));
  EXPECT_EQ(folder_.Read("feleves.mzn"), " 1 \nLEA\n");
  EXPECT_EQ(folder_.Read("LEA.mzn"), "LEA\n 1 \nEt, \"est\"\n 1 \n 13 \n");

  // Lea finds the card of LEA again. The abandoned exercise is added behind the first result, with
  // 0 for unfinished and its one error.
  Start();
  Begin("Lea");
  Solve(exercise, 1, 1);
  player_->Press(Escape);
  EXPECT_TRUE(ShowsAt(*player_, {9, 30}, "Exercice inachevé"_cp));
  EXPECT_EQ(folder_.Read("LEA.mzn"), "LEA\n 2 \nEt, \"est\"\n 1 \n 13 \nEt, \"est\"\n 0 \n 1 \n");
}

TEST_F(Pupil, AShortExerciseEndsUnfinished) {
  Offer(Numbered(3));
  Player& player = Start();
  Begin("lea");
  Solve(Numbered(3), 3);
  EXPECT_TRUE(Shows(player, "je n'ai plus de phrases"));
  EXPECT_FALSE(LoadCard(folder_.Files(), "LEA.mzn").results.at(0).finished);
}

TEST(Draw, ASentenceComesBackOnlyAfterManyErrors) {
  for (const int errors : {0, 10}) {
    Random random(1);
    Progress progress(kMostSentences);
    std::set<int> drawn;
    // Without errors, every number must have been drawn by the time the draws end. With ten errors
    // after each draw, they must end while some numbers have never come up. The fixed seed makes
    // both runs repeatable.
    while (const std::optional<int> sentence = progress.PickRandomSentence(random)) {
      drawn.insert(*sentence);
      for (int i = 0; i < errors; ++i) progress.CountWrong(*sentence);
    }
    EXPECT_EQ(Count(drawn) == kMostSentences, errors == 0);
  }
}

// The second answer, aient, makes the gap five wide. What a shorter answer leaves over goes behind
// the word and its mark: ent leaves 2 blanks, which with the one before bien make 3, and m leaves
// 4, set after the comma of tombe. At the start of a sentence, on and é get their capital, while à
// stays as it is.
TEST_F(Pupil, TheRightAnswerTakesThePlaceOfTheDots) {
  const struct {
    const char *text, *answer, *shown;
  } cases[] = {
      {"Ils jou... bien.", "ent", " Ils jouent   bien."},
      {"Il to...be, lui.", "m", " Il tombe,     lui."},
      {"Où ...-il ?"_cp, "est", " Où est-il   ?"_cp},
      {"Il est grand....", "", " Il est grand.     "},
      {"Ils jou....", "...", " Ils jou     ."},
      {"... dort.", "on", " On    dort."},
      {"...cole.", "é"_cp, " École.    "_cp},
      {"... midi.", "à"_cp, " à     midi."_cp},
      {"... dort.", "Il", " Il    dort."},
      {"... dort.", "", "       dort."},
  };
  for (const auto& [text, answer, shown] : cases) {
    Offer({"T", {{answer}, {"aient"}}, {{0, text}}});
    Player& player = Start();
    Begin("lea");
    player.Enter();
    EXPECT_TRUE(ShowsAt(player, {3, 1}, shown));
  }
}

TEST_F(Pupil, NeitherARuleNorALabelCoversAnything) {
  // The 70 letters put the gap near the right edge, at column 73. The 23 characters of the rule do
  // not fit from there, so it must start at column 58 to end at 80, on the row between two lines
  // of the sentence.
  const std::string start = Repeat('a', 70) + " ... " + Repeat('b', 78);
  Offer({"T", {{""}, {"...", "Une longue explication."}}, {{1, start + " fin."}}});
  Player& player = Start();
  Begin("lea");
  player.Enter();
  EXPECT_TRUE(ShowsAt(player, {4, 58}, "Une longue explication."));
  EXPECT_TRUE(ShowsAt(player, {5, 2}, Repeat('b', 78)));
  EXPECT_TRUE(ShowsAt(player, {7, 1}, " fin."));
  EXPECT_TRUE(ShowsAt(player, {13, 8}, " rien "));
  EXPECT_TRUE(ShowsAt(player, {14, 8}, " autre chose ║"_cp));
}

TEST(Layout, AMarkStaysWithItsWordAndAGapIsNeverCut) {
  // The question mark no longer fits behind the gap, so it takes the gap with it to the next line
  // instead of standing there alone.
  EXPECT_EQ(WrapSentence(Repeat('a', 74) + " ... ?"), (Lines{" " + Repeat('a', 74) + " ", " ... ? "}));
  // The quote mark, its blank, 75 letters and a gap of three already make 80 columns, and the
  // leading blank makes 81. Since none of these may be parted from the word, no cut helps.
  EXPECT_TRUE(SentenceFault("« "_cp + Repeat('a', 75) + "...", 3));
}

TEST_F(Pupil, TheChooserStaysOnAnExercise) {
  std::string list = "45\n";
  for (int i = 1; i <= 45; ++i) list += "E" + std::to_string(i) + "\n" + Repeat('d', 90) + "\n";
  folder_.Write("nomexdem.mzk", list);
  Player& player = Start();
  player.Enter();
  player.Enter("lea");
  // The columns hold 20, 20 and 5 exercises. Left from 1 goes round to 41, and Right from 45 to 5.
  // From 6 there is no 46 to go round to, so Left gives 26. Up stays put at 1 and 41, Down at 45.
  // The key made from M acts as Right.
  const std::pair<Key, int> moves[] = {{Up, 1},   {Left, 41}, {Up, 41},   {End, 45}, {Down, 45},      {Right, 5},
                                       {Down, 6}, {Left, 26}, {Right, 6}, {Home, 1}, {KeyOf('M'), 21}};
  for (const auto& [key, reached] : moves) {
    player.Press(key);
    EXPECT_TRUE(ShowsAt(player, {25, 2}, Padded("E" + std::to_string(reached), 13) + "=  d"));
  }
  // Twenty Downs must end where they began, at 21, not in the next column at 41.
  for (int i = 0; i < 20; ++i) player.Press(Down);
  EXPECT_TRUE(ShowsAt(player, {25, 2}, "E21 "));
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(Pupil, NamesThatCannotBeKeptAndAFullClassAreRefused) {
  Start();
  // A pupil's name becomes the name of the card file: feleves would collide with the class list,
  // and the others hold a slash, a comma or a dot.
  for (const char* const name : {"feleves", "../x", "a,b", "j.p"}) {
    player_->Enter();
    player_->Enter(name);
    EXPECT_TRUE(Shows(*player_, "pas t'inscrire")) << name;
    player_->Press(Space);
  }
  EXPECT_EQ(Count(folder_.Files().List("*.mzn")), 1);

  std::vector<std::string> names(kMostPupils);
  for (int i = 0; i < kMostPupils; ++i) names[i] = "E" + std::to_string(i);
  Enrol(names);
  Start().Enter();
  player_->Enter("zoe");
  EXPECT_TRUE(Shows(*player_, " Impossible de faire travailler plus de 50 élèves."_cp));
  player_->Press(Space);
  Begin("e49");
  EXPECT_TRUE(Shows(*player_, "Que manque-t-il"));
}

TEST_F(Pupil, AnEmptyNameLeadsBackToTheTitleInBothModes) {
  ClassFolder diskette;
  const std::string list = folder_.Read("feleves.mzn");
  for (const bool on_diskette : {false, true}) {
    Player& player = Start({.diskettes = {diskette.Path()}});
    if (on_diskette) {
      Pick(1);
      ASSERT_TRUE(Shows(player, "sur TA DISQUETTE"));
    }
    player.Enter();
    player.Enter();
    EXPECT_FALSE(Shows(player, "pas t'inscrire")) << on_diskette;
    EXPECT_TRUE(Shows(player, " QUITTER")) << on_diskette;
    EXPECT_FALSE(Shows(player, "Ecris ton nom")) << on_diskette;
  }
  EXPECT_EQ(folder_.Read("feleves.mzn"), list);
  EXPECT_EQ(Count(folder_.Files().List("*.mzn")), 1);
  EXPECT_FALSE(diskette.Files().Exists("mezka.res"));
}

TEST_F(Pupil, ADamagedExerciseLeadsBackToTheTitle) {
  Offer(Numbered(1));
  const std::string head = "1,0,1\na\nT\n";
  // An empty file, two that stop after their first line, then a good start spoilt at its one
  // sentence: missing, empty, naming a second answer where there is one, without a gap, or with a
  // word that is too long for a line once its gap is added.
  const std::string texts[] = {"",
                               "51,0,1\n",
                               "1,0,7\n",
                               head,
                               head + "\n",
                               head + "2 ...\n",
                               head + "1 sans trou\n",
                               head + "1 " + Repeat('a', 78) + "...\n"};
  for (const std::string& text : texts) {
    folder_.Write("ESSAI", text);
    Player& player = Start();
    Begin("lea");
    EXPECT_TRUE(Shows(player, " Exercice absent.")) << text;
    player.Press(Space);
    EXPECT_TRUE(Shows(player, " QUITTER"));
  }
  EXPECT_EQ(folder_.Read("LEA.mzn"), "LEA\n 0 \n");
}

TEST_F(Pupil, DamagedSettingsDoNotCostThePupilList) {
  Enrol({"LEA"});
  folder_.Write("systeme.mzk", "");
  Start().Press(Space);
  Begin("tom");
  EXPECT_EQ(folder_.Read("feleves.mzn"), " 2 \nLEA\nTOM\n");
}

TEST_F(Pupil, ResultsComeBackWithAPupilWhomTheListHasLost) {
  SaveCard(folder_.Files(), "LEA.mzn", {"LEA", {{"T", true, 2}}});
  // ZOé was registered before names lost their accents.
  SaveCard(folder_.Files(), "ZOé.mzn"_cp, {"ZOé"_cp, {{"T", true, 2}}});
  folder_.Write("TOM.mzn", "TOM\n3\n");
  for (const std::string name : {"lea", "tom", "zoé"_cp}) {
    Start();
    Begin(name);
    // Each abandoned turn adds one result, so a card found again ends with 1 + 1 = 2. TOM's
    // damaged card is set aside with its text unchanged, and a new one begins with 1.
    player_->Press(Escape);
  }
  EXPECT_EQ(Count(LoadCard(folder_.Files(), "LEA.mzn").results), 2);
  EXPECT_EQ(Count(LoadCard(folder_.Files(), "ZOé.mzn"_cp).results), 2);
  EXPECT_FALSE(folder_.Files().Exists("ZOE.mzn"));
  EXPECT_EQ(Count(LoadCard(folder_.Files(), "TOM.mzn").results), 1);
  EXPECT_EQ(folder_.Read("TOM.mzn.abime"), "TOM\n3\n");
}

TEST_F(Pupil, ADisketteKeepsTheResultsOfItsOwnerOnly) {
  Offer(Numbered(20));
  Start();
  Pick(1);
  EXPECT_TRUE(Shows(*player_, "Je ne trouve pas ta disquette."));

  ClassFolder diskette;
  Player& player = BeginOnDiskette(diskette);
  player.Press({Escape, Space, Enter});
  player.Enter("tom");
  EXPECT_TRUE(Shows(player, "Le nom que tu as écrit n'est pas celui de la disquette."_cp));
  // The program's own notice speaks to the pupil as the others do.
  EXPECT_TRUE(ShowsAt(player, {25, 2}, " Pour continuer, appuie sur une touche."));
  EXPECT_FALSE(Shows(player, "pressez"));
  player.Press(Space);
  player.Enter("lea");
  player.Enter();

  const std::string leas = diskette.Read("mezka.res");
  // Another pupil's card takes the place of LEA's in the middle of the exercise; the result must
  // not go there.
  diskette.Write("mezka.res", "TOM\n0\n");
  player.Press(Escape);
  EXPECT_EQ(diskette.Read("mezka.res"), "TOM\n0\n");
  diskette.Write("mezka.res", leas);
  // With LEA's card back, trying again adds the waiting result to the one from the first turn.
  player.Press({Space, Space});
  EXPECT_EQ(Count(LoadCard(diskette.Files(), "mezka.res").results), 2);
  EXPECT_FALSE(folder_.Files().Exists("LEA.mzn"));

  // Item 1 now switches back to the class's own folder, so TOM is registered there. LEA worked
  // only on the diskette and is not in that list.
  Pick(1);
  Begin("tom");
  EXPECT_EQ(folder_.Read("feleves.mzn"), " 1 \nTOM\n");
}

TEST_F(Pupil, AResultKeptOffTheDisketteSaysWhyOnOneKeyLine) {
  Offer(Numbered(20));
  ClassFolder diskette;
  Player& player = BeginOnDiskette(diskette);
  // A folder stands where the diskette's new file would be written.
  const std::string blocker = diskette.Path() + "/.mezka.res.tmp";
  // A folder cannot be opened for writing as a file, so the save fails although the diskette is
  // there.
  std::filesystem::create_directory(blocker);
  const std::string retry = " Pour réessayer, appuie sur une touche.  (ESC = ne pas garder ce résultat)"_cp;
  const auto says = [&](std::string_view cause) {
    EXPECT_TRUE(Shows(player, cause));
    EXPECT_TRUE(ShowsAt(player, {25, 2}, retry));
    int key_lines = 0;
    for (int row = 1; row <= 25; ++row) key_lines += Contains(player.Row(row), "touche") ? 1 : 0;
    EXPECT_EQ(key_lines, 1) << player.ScreenText();
  };
  player.Press(Escape);
  says("Ta disquette est bien là, mais je n'ai pas pu y écrire :"_cp);
  EXPECT_TRUE(Shows(player, "mezka.res : "));
  player.Press(Space);
  says("Ta disquette est bien là"_cp);

  // The cause is found anew at each try: now that writing is possible again, the wrong owner is
  // what stops the save.
  std::filesystem::remove(blocker);
  diskette.Write("mezka.res", "TOM\n0\n");
  player.Press(Space);
  says("Le nom que tu as écrit n'est pas celui de la disquette."_cp);
  player.Press(Escape);
  EXPECT_TRUE(Shows(player, "Exercice inachevé"_cp));
  EXPECT_EQ(diskette.Read("mezka.res"), "TOM\n0\n");
}

// The card was renamed on the diskette before the failure: trying again must not add the result a second time.
TEST_F(Pupil, AResultThatReachedTheDisketteIsNotKeptTwice) {
  Offer(Numbered(20));
  ClassFolder diskette;
  Player& player = BeginOnDiskette(diskette);
  // The failing sync is recognised by the path the system gives for the open folder, in which
  // links are resolved, so another spelling might not match.
  const std::string folder = std::filesystem::canonical(diskette.Path()).string();
  FailNextSyncOf(folder);
  player.Press(Escape);
  EXPECT_FALSE(Shows(player, "je n'ai pas pu y écrire"_cp));
  EXPECT_EQ(Count(LoadCard(diskette.Files(), "mezka.res").results), 1);
  EXPECT_EQ(player.Log().failures.size(), 1);

  // Pulled out at that very moment, it cannot be read back: once it is in place again, the result is found there.
  Player& again = BeginOnDiskette(diskette);
  const std::string card = folder + "/mezka.res";
  FailNextSyncOf(folder, [&] { std::filesystem::rename(card, card + ".out"); });
  again.Press(Escape);
  EXPECT_TRUE(Shows(again, "je n'ai pas pu y écrire"_cp));
  std::filesystem::rename(card + ".out", card);
  again.Press(Space);
  EXPECT_FALSE(Shows(again, "je n'ai pas pu y écrire"_cp));
  // One result from each of the two turns; a repeat from trying again would make 3.
  EXPECT_EQ(Count(LoadCard(diskette.Files(), "mezka.res").results), 2);
}

}  // namespace
}  // namespace preau::spelling
