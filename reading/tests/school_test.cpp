// Everything around the exercises: menus, pupils, cards, the teacher's screens.
#include <array>
#include <filesystem>

#include "reading/tests/classroom_fixture.h"
#include "reading/tests/good_pupil.h"

namespace preau::reading {
namespace {

using enum Key;

// Plays against the shipped class folder, which tests change before Start to set up a situation
// and read afterwards to see what the program saved.
class School : public InClass {
 protected:
  // From the main menu to the list of results: the teacher's entry, the code of the shipped class,
  // then the first item of the teacher's menu.
  Player& OpenResults() {
    Player& player = Start();
    player.Enter("d");
    player.Enter("maitre");
    player.Enter();
    return player;
  }
};

TEST_F(School, MainMenuQuitsOnlyOnYesAndHandsOverAtOnce) {
  Player& player = Start();
  player.Press(Escape);
  EXPECT_TRUE(ShowsAt(player, {25, 2}, "QUITTER ?  Confirmez  O/N "));
  // The answer is a single key without Enter. After a refusal the menu must still work, which the
  // next line shows by asking to quit again.
  player.Type("n");
  player.Enter("g");
  player.Type("O");
  EXPECT_TRUE(player.Glimpsed(" AU REVOIR..."));
  EXPECT_EQ(player.Ended(), Ending::Quit);

  Start().Enter("f");
  // The second run is read through player_, since player was taken from the first Start.
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

TEST_F(School, ANewPupilRisesAndIsFoundAgainAfterARestart) {
  Offer("EAU", SeriesKind::Independent);
  Player& player = Start();
  OpenFirstSeries(player);
  player.Enter("Marie-Lou");
  player.Enter("b");
  Choose(player, kRebuild);
  // Stops after five sentences without a mistake, which is just enough to rise a level.
  GoodPupil(player, LoadSeries(folder_.Files(), "EAU"), 1).PlayRun(kRebuild, 5);
  EXPECT_TRUE(ShowsAt(player, {10, 2}, "Tu joueras au niveau supérieur."_cp));
  EXPECT_EQ(folder_.Read("nomelev.TAV"), " 1 \n\"MARIE-LOU\"\n");
  // The file name keeps the first eight characters of the name. The card holds the name, the eight
  // levels, the number of results, then for each result its date, the exercise counted from 1, the
  // series, and its counts. Only the level of the exercise played has risen.
  EXPECT_TRUE(folder_.Read("MARIE-LO.TVN")
                  .starts_with("\"MARIE-LOU\"\n 2 \n 1 \n 1 \n 1 \n 1 \n 1 \n 1 \n 1 \n"
                               " 1 \n\"09-15-2025\"\n 1 \n\"EAU\"\n 0 \n 5 \n"));

  // A new start on the same folder knows only what was saved. The name is typed in small letters
  // and must match the capitals on file.
  Player& next_day = Start();
  OpenFirstSeries(next_day);
  next_day.Enter("marie-lou");
  EXPECT_TRUE(Shows(next_day, "Je te connais."));
  next_day.Enter();
  EXPECT_TRUE(Shows(next_day, "Tu joueras au niveau 2."));
}

TEST_F(School, NamesThatCannotBeKeptAndAFullClassAreRefused) {
  Enrol({"ALEXANDRE"});
  // The fifth number is the most pupils the class may have, so ALEXANDRE alone fills it.
  folder_.Write("SYSTEME.TAV", "0,15,10,5,1,50,x,0\n");
  Player& player = Start();
  OpenFirstSeries(player);
  // "alexandra" would share the file ALEXANDR.TVN with ALEXANDRE. The next three contain
  // characters that do not belong in a file name or a list separated by commas. "zoe" is a good
  // name, refused only because the class is full.
  for (const char* const name : {"alexandra", "../x", "a,b", "j.p", "zoe"}) {
    player.Enter(name);
    player.Enter("b");
    EXPECT_TRUE(Shows(player, name[0] == 'z' ? "Il y a déjà 1 élève inscrit."_cp : "pas t'inscrire"));
    player.Press(Space);
  }
  // None of the refused names may leave a file behind.
  EXPECT_EQ(folder_.Files().List("*.TVN"), Words{"ALEXANDR.TVN"});
}

TEST_F(School, CountsFromTheSettingsAgreeWithTheirNouns) {
  // The settings give the series of each kind and the pupil limit, and the class is full. The pages are the first
  // topic and the four pages on series.
  const struct {
    // The second to fourth numbers are the independent series, the stories and the question
    // series; the fifth is the pupil limit.
    std::string settings;
    Words pupils;
    std::string refusal;
    // An independent series counts as 40 sentences and a question series as 21, so 40 and 1 give
    // 1621. Room is left for 80 series in all: with one of each kind, 77 remain, or 3080
    // sentences.
    std::array<std::string, 5> pages;
  } kCases[] = {
      {"0,0,0,0,0,50,x,0\n",
       {},
       "Il y a déjà 0 élève inscrit."_cp,
       {"environ 0 phrase et 0 texte tout prêts."_cp, "0 série contient 0 phrase indépendante les"_cp,
        "0 texte raconte", "0 série est réservée"_cp, "en créer 80 pour"_cp}},
      {"0,1,1,1,1,50,x,0\n",
       {"LEA"},
       "Il y a déjà 1 élève inscrit."_cp,
       {"environ 61 phrases et 1 texte tout prêts."_cp, "1 série contient 40 phrases indépendantes les"_cp,
        "1 texte raconte", "1 série est réservée"_cp, " 3080 phrases."}},
      {"0,2,2,2,2,50,x,0\n",
       {"LEA", "TOM"},
       "Il y a déjà 2 élèves inscrits."_cp,
       {"environ 122 phrases et 2 textes tout prêts."_cp, "2 séries contiennent 80 phrases indépendantes les"_cp,
        "2 textes racontent", "2 séries sont réservées"_cp, "en créer 74 pour"_cp}},
      {"0,40,39,1,40,50,x,0\n",
       {},
       "",
       {"environ 1621 phrases et 39 textes", "40 séries contiennent 1600 phrases"_cp, "39 textes racontent",
        "1 série est réservée"_cp, " 0 phrase."}},
  };
  for (const auto& [settings, pupils, refusal, pages] : kCases) {
    SCOPED_TRACE(settings);
    folder_.Write("SYSTEME.TAV", settings);
    Enrol(pupils);
    Player& player = Start();
    player.Enter("c");
    player.Enter();
    EXPECT_TRUE(Shows(player, pages[0]));
    player.Press({Space, Enter, Space, Enter, Space, Enter});
    for (const int page : {1, 2, 3, 4}) {
      // The first page was checked on the way in, so page 1 of the list belongs to topic a and
      // page 4 to topic d.
      player.Enter(std::string{static_cast<char>('a' + page - 1)});
      EXPECT_TRUE(Shows(player, pages[page]));
      player.Press(Space);
    }
    // The last case has room for 40 pupils and none enrolled, so nobody would be refused.
    if (refusal.empty()) continue;
    Player& newcomer = Start();
    OpenFirstSeries(newcomer);
    newcomer.Enter("zoe");
    newcomer.Enter("b");
    EXPECT_TRUE(Shows(newcomer, refusal));
  }
}

TEST_F(School, ACardThatOutlivedTheListGoesBackToItsPupilAlone) {
  // ZOé was registered before names lost their accents.
  Enrol({"LEA", "ALEXANDRE", "ZOé"_cp}, 7);
  // The list announces two names and holds none. The cards are still there, and the program must
  // start with an empty list and set the damaged one aside.
  folder_.Write("nomelev.TAV", "2\n");
  Player& player = Start();
  // Passes the message that the damaged list causes at the start.
  player.Press(Space);
  OpenFirstSeries(player);
  // "lea" finds her own card. "alexandra" finds a file with the right name but ALEXANDRE inside,
  // so it is set aside and she starts at level 1. "zoé" must find the card under its accented
  // name.
  for (const std::string name : {"lea", "alexandra", "zoé"_cp}) {
    player.Enter(name);
    player.Enter("b");
    player.Press(Escape);
  }
  EXPECT_EQ(CardOf("LEA").levels[0], 7);
  EXPECT_EQ(CardOf("ALEXANDRA").levels[0], 1);
  EXPECT_EQ(CardOf("ZOé"_cp).levels[0], 7);
  EXPECT_EQ(folder_.Read("nomelev.TAV"), " 3 \n\"LEA\"\n\"ALEXANDRA\"\n\"ZOé\"\n"_cp);
  // A second card under the unaccented name would cut the pupil off from the earlier results.
  EXPECT_FALSE(folder_.Files().Exists("ZOE.TVN"));
  EXPECT_EQ(folder_.Files().List("*.abime"), (Words{"ALEXANDR.TVN.abime", "nomelev.TAV.abime"}));
}

TEST_F(School, AFullLogStopsThePupil) {
  Enrol({"LEA"});
  // Fills the card with fifty copies of one result, as many as the program accepts.
  SavePupilCard(folder_.Files(), {.name = "LEA", .results{50, {"01-02-2026", kRebuild, "EAU", {}, 1, 1, 1}}});
  Player& player = Start();
  OpenFirstSeries(player);
  player.Enter("lea");
  EXPECT_TRUE(Shows(player, "Tu as déjà travaillé 50 fois."_cp));
  player.Press(Space);
  EXPECT_TRUE(Shows(player, "Ecris ton nom."));
}

TEST_F(School, ADamagedSeriesLeadsBackToTheMainMenu) {
  Offer("EAU", SeriesKind::Independent);
  // One independent sentence with no middle, no end and no extra word, so that the sentence itself
  // is the only thing that can be wrong.
  const auto series_of = [](const std::string& sentence) { return "0,1\n" + sentence + ".,,0,,0\n"; };
  // In turn: an empty file, two sentences announced but one given, one more than the 40 allowed, a
  // count of six after the first sentence, a sentence of 23 words, and one word of 80 letters.
  for (const std::string& text : Words{"", "0,2\na.,,0,,0\n", "0,41\n", "0,1\na.,,6\n",
                                       series_of(Joined(Words(23, "la"))), series_of(Repeat('a', 80))}) {
    folder_.Write("EAU.TAV", text);
    Player& player = Start();
    player.Press({Enter, Enter});
    EXPECT_TRUE(ShowsAt(player, {10, 32}, " SERIE ABSENTE "));
    // The pupil sees a short notice, while the log names the file for whoever has to mend it.
    EXPECT_TRUE(player.Log().failures.at(0).starts_with("EAU.TAV"));
    player.Press(Space);
    EXPECT_TRUE(Shows(player, "EXERCICES..."));
  }
}

TEST_F(School, TheCodeIsHiddenAndCanBeChanged) {
  Player& player = Start();
  player.Enter("d");
  player.Type("maitre");
  EXPECT_FALSE(player.Sees("maitre"));
  player.Enter();
  player.Enter("b");
  player.Enter("craie");
  // The code is stored in capitals, and what is typed at the lock is also turned into capitals, so
  // case does not matter.
  EXPECT_EQ(folder_.Read("CODE.TAV"), "\"CRAIE\"\n");

  OpenFirstSeries(player);
  // Typing 0 in place of a name leads to the lock. An empty code leaves it and comes back to the
  // name screen without a beep or a refusal.
  player.Enter("0");
  player.Enter();
  EXPECT_TRUE(Shows(player, "Ecris ton nom."));
  player.Enter("0");
  // The code changed during this same run, so the old one must be refused at once and not only
  // after a restart.
  player.Enter("maitre");
  EXPECT_TRUE(Shows(player, " Code incorrect "));
}

TEST_F(School, ACodeLongerThanItsFieldStillOpensTheLock) {
  // This has 31 characters, while a new code stops at 20, which gives "LA MAITRESSE EST DAN". The
  // lock takes all 31, so it also has to try the first 20.
  const char* const code = "la maitresse est dans la classe";
  Player& player = Start();
  for (const char* const line : {"d", "maitre", "b", code, "d", code}) player.Enter(line);
  EXPECT_TRUE(Shows(player, "Changer le code"));
}

TEST_F(School, TheTeacherCorrectsPrintsAndDeletes) {
  Enrol({"LEA", "TOM"});
  // Two sentences done with three right answers out of four, which the results must show as 75 %.
  SavePupilCard(folder_.Files(), {.name = "TOM", .results{{"01-02-2026", kFlash, "EAU", {}, 2, 3, 4}}});
  Player& player = OpenResults();
  player.Press({F2, Down, Enter, Escape, Down, Enter});
  // Levels end at 9, so 12 is refused and the field asks again; the 7 that follows is kept.
  player.Enter("12");
  player.Enter("7");
  EXPECT_EQ(CardOf("TOM").levels[1], 7);

  player.Press({F4, F2, Space, Down, Enter, F6, F2});
  const std::string line = "01-02-2026     F l a s h         EAU        2 ph. faites    Sc: 3 / 4      75 %";
  EXPECT_TRUE(ShowsAt(player, {4, 1}, line));
  EXPECT_TRUE(Contains(folder_.Printed(), "\nTOM                   1      7      1 "));
  // The printed line must be the same as the one on the screen.
  EXPECT_TRUE(Contains(folder_.Printed(), line));

  // F3 and Enter delete the pupil LEA alone. F5 and F2 would empty the whole class, and "Oui" with
  // a capital does not confirm that, so TOM is still there.
  player.Press({F1, F3, Enter, F5, F2});
  player.Enter("Oui");
  EXPECT_EQ(folder_.Files().List("*.TVN"), Words{"TOM.TVN"});
  player.Press({F5, F2});
  // The exact word "oui" empties the list, and the cards go with it.
  player.Enter("oui");
  EXPECT_EQ(folder_.Read("nomelev.TAV"), " 0 \n");
  EXPECT_FALSE(folder_.Files().Exists("TOM.TVN"));
  EXPECT_TRUE(RanCleanly(player));
}

// Without Shift, a French keyboard gives « ' » on the key of 4: the field shows 4 and takes it, and shows none of
// the characters that it would refuse.
TEST_F(School, ALevelIsTypedOnAFrenchKeyboard) {
  Enrol({"LEA", "TOM"});
  Player& player = OpenResults();
  player.Press({F2, Down, Enter, Down, Enter});
  // These come first on purpose: if the field had kept one of them, it would not show 4 alone.
  player.Type("'a-.");
  player.TypeOnFrenchDigitRow("4");
  EXPECT_TRUE(ShowsAt(player, {23, 1}, "Ecrivez le nouveau niveau : 1 à 9.(0 pour retour)   4 "_cp));
  player.Press(Enter);
  EXPECT_EQ(CardOf("TOM").levels[1], 4);
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(School, ABadCardNeitherLocksTheTeacherOutNorKeepsItsPupil) {
  Enrol({"LEA", "TOM"});
  folder_.Files().Remove("LEA.TVN");
  // The card breaks off after its name and one number, and LEA has no card at all: two different
  // ways of being unreadable.
  folder_.Write("TOM.TVN", "TOM,77");
  Player& player = OpenResults();
  EXPECT_TRUE(Shows(player, "fiche illisible"));
  // Printing must get past the bad cards, and both pupils must still be deletable, which empties
  // the list.
  player.Press({F4, F2, Space, F3, Enter, F3, Enter});
  EXPECT_TRUE(Shows(player, " La liste est vide."));
}

TEST_F(School, ACardGoesToTheDiskette) {
  Enrol({"LEA"}, 4);
  const ClassFolder diskette;
  // The folder stands in for a diskette and has to exist before the program starts with its path.
  Player& player = Start({.diskettes = {diskette.Path()}});
  player.Enter("b");
  player.Enter("lea");
  // The copy must be the same as the card in the class folder, character for character.
  EXPECT_EQ(diskette.Read("LEA.TVN"), folder_.Read("LEA.TVN"));
}

TEST_F(School, InformationPagesFollowOneAnother) {
  folder_.Write("SYSTEME.TAV", "0,10,5,2,40,50,x,0\n");
  Player& player = Start();
  player.Enter("c");
  player.Enter();
  // Ten independent series of 40 sentences and two question series of 21 make 442. With the five
  // stories that is 17 series, so 63 of the 80 places are free.
  EXPECT_TRUE(Shows(player, "environ 442 phrases et 5 textes"));
  player.Press({Space, Enter, Space, Enter, Space, Enter, Enter, Space});
  player.Enter("d");
  EXPECT_TRUE(Shows(player, "en créer 63 pour"_cp));
  player.Press({Space, Escape});
  player.Enter("e");
  player.Press({Space, Enter, Space});
  EXPECT_TRUE(Shows(player, "page 2/2"));
  // Pages 6 to 10 remain; leaving the last one must lead to the main menu.
  for (int page = 6; page <= 10; ++page) player.Press({Space, Enter});
  EXPECT_TRUE(Shows(player, "EXERCICES..."));
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(School, TheUtilityDropsAnEmptiedMiddleAndAsksOnlyBeforeLosingWork) {
  // Three middles, so that emptying the first leaves two and shows that the others move up.
  const Sentence sentence{"Ce soir,", {" Al", " Bob", " Tom"}, " dort sur le mur du vieux jardin.", {}};
  SaveSeries(folder_.Files(), {"CONTE", SeriesKind::Story, {sentence}}, {});
  Player& player = Start();
  for (const char* const line : {"e", "maitre", "c", ""}) player.Enter(line);
  // Nothing was changed, so Escape must leave without asking; if it asked, the lines that follow
  // would answer the wrong question.
  player.Press(Escape);
  for (const char* const line : {"c", "", "c", "1", ""}) player.Enter(line);
  // Two Backspaces empty "Al", and "Bob" must then take its place on the screen.
  player.Press({Backspace, Backspace, Enter});
  EXPECT_TRUE(ShowsAt(player, {21, 2}, "Bob"));
  player.Press({Enter, Enter, Enter, Enter, Enter, Escape});
  EXPECT_TRUE(Shows(player, "Abandonner ?"));
  // The default answer keeps the work, so a hasty Enter does not lose it. The sentence is then
  // saved with d.
  player.Enter();
  player.Enter("d");
  const Sentence kept = LoadSeries(folder_.Files(), "CONTE").sentences.at(0);
  EXPECT_EQ(Count(kept.middles), 2);
  EXPECT_EQ(kept.Wording(kept.middles.at(0)), "Ce soir, Bob dort sur le mur du vieux jardin.");
}

// A folder in the way of the catalogue's new file, since nothing keeps root from writing to a file.
TEST_F(School, ANewSeriesThatCannotBeListedLeavesItsFileAsItWas) {
  const Series series{
      "CONTE", SeriesKind::Story, {{"Ce soir,", {" Bob"}, " dort sur le mur du vieux jardin.", {}}}};
  const Catalogue catalogue = {{"EAU", SeriesKind::Independent}};
  // The catalogue is first written under this temporary name. With a directory there, that step
  // fails after the series itself has been dealt with, which is the case to be undone.
  const std::string blocker = folder_.Path() + "/." + kCatalogueFile + ".tmp";
  std::filesystem::create_directory(blocker);
  // No file yet, then one that the catalogue does not list, which the new series replaces.
  for (const std::string old_file : {"", "1\n1\n\"Il\"\n\" dort.\"\n 0 \n\"\"\n 0 \n"}) {
    if (!old_file.empty()) folder_.Write("CONTE.TAV", old_file);
    // A folder of its own for each turn, so nothing remembered from the first failure can affect
    // the second.
    Folder program_files(folder_.Path());
    EXPECT_THROW(SaveSeries(program_files, series, catalogue), RunFailure);
    // After the failure the file must be as before: absent if it was absent, otherwise with its
    // old content. Nothing may be set aside as damaged either.
    EXPECT_EQ(folder_.Files().Exists("CONTE.TAV") ? folder_.Read("CONTE.TAV") : "", old_file);
    EXPECT_EQ(folder_.Files().List("*.abime"), std::vector<std::string>{});
  }
  std::filesystem::remove(blocker);
  // With the way clear, the same call succeeds and replaces the unlisted file left by the last
  // turn.
  SaveSeries(folder_.Files(), series, catalogue);
  EXPECT_EQ(Count(LoadCatalogue(folder_.Files()).value()), 2);
  EXPECT_EQ(LoadSeries(folder_.Files(), "CONTE").sentences, series.sentences);
}

TEST_F(School, AStoryMadeInTheUtilityIsCorrectedPrintedAndPlayed) {
  Offer("EAU", SeriesKind::Independent);
  Enrol({"LEA"});
  Player& player = Start();
  // "systeme" would overwrite the program's own settings file and "eau" a series that exists, so
  // both are refused and an empty line passes each notice. Then come the beginning, two middles
  // closed by an empty line, the end, and one extra word.
  for (const char* const line : {"e", "maitre", "b", "systeme", "", "eau", "", "conte", "Le soir,", "le chat",
                                 "Tom", "", "dort.", "loup", ""}) {
    player.Enter(line);
  }
  // The wording with "le chat" is "Le soir, le chat dort.", five words, which is too few.
  EXPECT_TRUE(Shows(player, "cette phrase en a 5."));
  // Goes back through the fields to the end piece, where Backspace removes the full stop so that
  // "dort" can be continued.
  player.Press({Space, Enter, Enter, Enter, Enter, Backspace});
  player.Enter(" sur le mur du vieux jardin.");
  player.Press({Enter, Enter, Enter});
  player.Enter("b");
  // The second wording is shown as an alternative to the first, with the middle "Tom" in place.
  EXPECT_TRUE(Shows(player, "ou  Le soir, Tom dort sur le mur du vieux jardin."));
  player.Press(Space);
  player.Enter("d");
  player.Press(Space);
  player.Enter("d");
  player.Press({Down, Enter, Space, Escape});
  EXPECT_TRUE(Contains(folder_.Printed(), " 1.  Le soir, le chat dort sur le mur du vieux jardin.\n"));

  player.Press({Enter, Down, Enter, Enter});
  player.Enter("lea");
  Choose(player, kFinish);
  // The series is read back from disk, so GoodPupil knows the sentence as it was saved. It plays
  // until the only sentence is done, hence the count of 1.
  GoodPupil(player, LoadSeries(folder_.Files(), "CONTE"), 1).PlayRun(kFinish);
  EXPECT_EQ(CardOf("LEA").results.at(0).done, 1);
}

}  // namespace
}  // namespace preau::reading
