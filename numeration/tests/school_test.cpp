// Everything around the exercises: menus, pupils, cards, the teacher's screens.
#include "numeration/tests/classroom_fixture.h"
#include "numeration/tests/good_pupil.h"

namespace preau::numeration {
namespace {

using enum Key;
using Names = std::vector<std::string>;

class School : public InClass {
 protected:
  // "j" opens the teacher's menu from the main one, and the letter then picks an entry: "a" for
  // the results, "b" to delete a name, "c" to clear the list.
  Player& OpenTeacherEntry(const char* letter) {
    Player& player = Start();
    player.Enter("j");
    player.Enter(letter);
    return player;
  }
};

// Both Escape and the quit entry ask for confirmation, and "n" goes back to the menu. Handing
// over, by contrast, ends the program without a question.
TEST_F(School, MainMenuQuitsOnlyOnYesAndHandsOverAtOnce) {
  Player& player = Start();
  player.Press(Escape);
  EXPECT_TRUE(ShowsAt(player, {25, 41}, "QUITTER ?  Confirmez-vous ?  O/N"));
  player.Type("n");
  player.Enter("l");
  player.Type("o");
  EXPECT_EQ(player.Ended(), Ending::Quit);

  Start().Enter("k");
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

// The first two questions take a wrong and a right answer, the other five a right one: 7 right out
// of 9 given. The percentage is cut rather than rounded, so 77.8 shows as 77.
TEST_F(School, AResultIsListedAndPrintedAfterARestart) {
  Player& player = Begin(Exercise::Conversions, 7);
  for (int question = 0; question < 7; ++question) {
    if (question < 2) AnswerWrongly(player, Exercise::Conversions);
    AnswerRightly(player, Exercise::Conversions);
  }
  player.Press(Escape);
  EXPECT_EQ(folder_.Read("nomelev.dxl"), " 1 \n\"LEA\"\n");
  // After the name and the number of results, each result is a date, an exercise, a level, the
  // right answers and the answers given.
  EXPECT_EQ(folder_.Read("LEA.dxl"), "\"LEA\"\n 1 \n\"09-15-2025\"\n 7 \n 7 \n 7 \n 9 \n");

  Player& teacher = OpenTeacherEntry("a");
  teacher.Press(Enter);
  const std::string line = "09-15-2025         Conversions         Aires                7 sur 9        77 %";
  EXPECT_TRUE(ShowsAt(teacher, {3, 1}, line));
  teacher.Press(F2);
  EXPECT_TRUE(folder_.Printed().ends_with("=\n" + line + "\n"));
  EXPECT_TRUE(Shows(teacher, "LISTE DES ELEVES"));
}

// Fifty results are written in advance and a played run adds the fifty-first. The third page then
// starts at index 40, which puts the two special results on its first two rows and the new one on
// row 11. Only the first page loses rows to a heading.
TEST_F(School, ALongCardIsShownTwentyResultsAtATimeAndStillGrows) {
  Enrol({"LEA"});
  PupilCard card{.name = "LEA", .results{50, {"01-02-2026", Exercise::Figures, 5, {72, 72}}}};
  // 998 and 999 are not real counts here: the list shows them as words in place of a percentage.
  card.results[40].tally.given = 998;
  card.results[41].tally.given = 999;
  SavePupilCard(folder_.Files(), card);
  AnswerRightly(Begin(Exercise::Ordering, 1), Exercise::Ordering);
  player_->Press(Escape);

  Player& teacher = OpenTeacherEntry("a");
  teacher.Press(Enter);
  EXPECT_TRUE(ShowsAt(teacher, {22, 75}, " 100 %"));
  teacher.Type("  ");
  EXPECT_TRUE(ShowsAt(teacher, {1, 60}, "éliminé"_cp));
  EXPECT_TRUE(ShowsAt(teacher, {2, 60}, "a abandonné"_cp));
  EXPECT_TRUE(ShowsAt(teacher, {11, 20}, "Classement"));
  EXPECT_TRUE(RanCleanly(teacher));
}

TEST_F(School, ANameServesForFiveRunsOrUntilAnythingElseIsDone) {
  Player& player = Start();
  LogIn(player, "lea");
  // Five runs in a row start without the name being asked again, and the sixth request asks for
  // it. No question is answered in these runs, so none of them leaves a result.
  for (int run = 0; run < 5; ++run) {
    ASSERT_TRUE(Shows(player, "Pour arrêter un exercice"_cp));
    player.Press({Enter, Escape, Enter, Enter});
  }
  EXPECT_TRUE(Shows(player, "Ecris ton nom."));
  EXPECT_TRUE(CardOf("LEA").results.empty());

  // Each detour does something other than going straight back to work, and the next Enter must
  // then ask for the name. The question it leaves open is the one that the following round
  // answers.
  const std::vector<std::vector<Key>> detours = {{Down, Enter}, {Enter, Escape, Space}, {Enter, Enter, Escape}};
  for (const std::vector<Key>& detour : detours) {
    player.Enter("lea");
    player.Press({Space, Enter, Escape});
    for (const Key key : detour) player.Press(key);
    player.Press(Enter);
    ASSERT_TRUE(Shows(player, "Ecris ton nom."));
  }
}

// Fills the list to its 40 names. A new pupil is refused before any card is written, while "e39"
// is still recognised, whatever the case typed.
TEST_F(School, AFullListRefusesOnlyNewNames) {
  Names names;
  for (int i = 0; i < 40; ++i) names.push_back("E" + std::to_string(i));
  Enrol(names);
  Player& player = Start();
  LogIn(player, "zoe");
  EXPECT_TRUE(ShowsAt(player, {10, 27}, "Je connais déjà 40 élèves."_cp));
  EXPECT_FALSE(folder_.Files().Exists("ZOE.dxl"));
  player.Press(Space);
  LogIn(player, "e39");
  EXPECT_TRUE(Shows(player, "Pour arrêter un exercice"_cp));
}

// A card's file name keeps eight letters, so "alexandra" would land on the card of ALEXANDRE and
// "listunite" on the table of units. Others are names of the program's own files, or hold
// characters that a file name or a list cannot take. The unchanged folder shows that no refusal
// left a file behind.
TEST_F(School, NamesThatCannotBeKeptAreRefused) {
  Enrol({"ALEXANDRE"});
  const Names files = folder_.Files().List();
  Player& player = Start();
  for (const char* const name : {"alexandra", "../x", "j.p", "a,b", "systeme", "nomelev", "titreex", "listunite"}) {
    LogIn(player, name);
    EXPECT_TRUE(Shows(player, "pas t'inscrire")) << name;
    player.Press(Space);
  }
  EXPECT_EQ(folder_.Files().List(), files);
}

// Each pass deletes the first name of the list, LEA and then TOM. LEA's card is removed
// beforehand, because a missing card must not prevent the deletion of the name.
TEST_F(School, EitherCodeOpensTheDeletionOfAName) {
  Enrol({"LEA", "TOM"});
  folder_.Files().Remove("LEA.dxl");
  for (const char* const code : {"UN", "DEUX"}) {
    folder_.Write("systeme.dxl", "0,0,UN,DEUX,0,0,0,0,x,0,1\n");
    Player& player = OpenTeacherEntry("b");
    // Codes are compared with their case, and the default code no longer opens anything once the
    // settings hold others.
    for (const char* const wrong : {"", "un", "MAITRE"}) player.Enter(wrong);
    player.Type(code);
    EXPECT_TRUE(Shows(player, "PARTIE  PROTEGEE"));
    EXPECT_FALSE(player.Sees(code));
    player.Press({Enter, Enter});
    EXPECT_TRUE(RanCleanly(player));
  }
  EXPECT_TRUE(Shows(*player_, "La liste est vide."));
  EXPECT_FALSE(folder_.Files().Exists("TOM.dxl"));
}

// A wrong code leads back without deleting anything. "Oui" is not accepted either: TOM's card must
// still be there when the second pass begins, and only "oui" in small letters clears the list.
TEST_F(School, ClearingTheListTakesTheCodeAndAPlainYes) {
  Enrol({"LEA", "TOM"});
  Player& player = OpenTeacherEntry("c");
  player.Enter("0");
  player.Enter("j");
  for (const char* const word : {"Oui", "oui"}) {
    EXPECT_TRUE(folder_.Files().Exists("TOM.dxl"));
    player.Enter("c");
    player.Enter("MAITRE");
    player.Press(F2);
    player.Enter(word);
  }
  EXPECT_TRUE(Shows(player, "RESULTATS  DETRUITS"));
  EXPECT_EQ(folder_.Read("nomelev.dxl"), " 0 \n");
  EXPECT_FALSE(folder_.Files().Exists("TOM.dxl"));
}

TEST_F(School, TheDisketteGetsThePupilsCard) {
  Enrol({"LEA"});
  const ClassFolder diskette;
  Player& player = Start({.diskettes = {diskette.Path()}});
  player.Enter("h");
  player.Enter("lea");
  EXPECT_EQ(diskette.Read("LEA.dxl"), folder_.Read("LEA.dxl"));
}

// The cases are an exercise number beyond the seven, a result with no answer given, too few
// titles, and a table without a single unit name. Each must be reported under the name of its own
// file and leave the program usable.
TEST_F(School, ADamagedFileLeadsBackToTheMainMenu) {
  Enrol({"LEA"});
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"LEA.dxl", "LEA,1,date,8,1,1,1\n"},
      {"LEA.dxl", "LEA,1,date,1,1,0,0\n"},
      {"TitreEx.dxl", "a,b\n"},
      {"ListUnit.dxl", Joined(Names(80, "\"\""), ",") + "\n"},
  };
  for (const auto& [file, text] : cases) {
    const std::string sound = folder_.Read(file);
    folder_.Write(file, text);
    Player& player = Start();
    LogIn(player, "lea", Exercise::Conversions);
    // Some damage shows at log-in and some only when a level is opened, which takes one more key.
    if (!player.Sees("Erreur")) player.Press(Enter);
    EXPECT_TRUE(ShowsAt(player, {1, 1}, "Erreur"));
    EXPECT_TRUE(player.Log().failures.at(0).starts_with(file));
    player.Press(Space);
    EXPECT_TRUE(Shows(player, "DAXILOPE"));
    // Putting the sound text back leaves one damaged file at a time, so the next case reports its
    // own.
    folder_.Write(file, sound);
  }
}

// Registering TOM rewrites the list. LEA must still be in it, which shows that unreadable settings
// do not empty the list of pupils.
TEST_F(School, DamagedSettingsCostNoPupil) {
  Enrol({"LEA"});
  folder_.Write("systeme.dxl", "0\n");
  Player& player = Start();
  player.Press(Space);
  LogIn(player, "tom");
  EXPECT_EQ(folder_.Read("nomelev.dxl"), " 2 \n\"LEA\"\n\"TOM\"\n");
}

// The list announces two names but holds one, so it cannot be read and the pupils register again.
// Cards already on disk are given back only to the name written inside them.
TEST_F(School, AfterADamagedListAPupilFindsHerOwnResultsAndNobodyElses) {
  const ResultRecord result{"01-02-2026", Exercise::Figures, 5, {7, 9}};
  // ZOé was registered before names lost their accents.
  for (const std::string name : {"LEA", "ALEXANDRE", "ZOé"_cp}) SavePupilCard(folder_.Files(), {name, {result}});
  // ALEXANDRE and ALEXANDRA share this file name. Her registration must set his card aside under
  // another name with its text unchanged, not overwrite it or show her his results.
  const std::string alexandre = folder_.Read("ALEXANDR.dxl");
  folder_.Write("nomelev.dxl", "2\nLEA\n");
  Player& player = Start();
  player.Press(Space);
  for (const std::string name : {"lea", "alexandra", "zoé"_cp}) {
    LogIn(player, name);
    player.Press(Escape);
  }
  EXPECT_EQ(Count(CardOf("LEA").results), 1);
  EXPECT_TRUE(CardOf("ALEXANDRA").results.empty());
  EXPECT_EQ(Count(CardOf("ZOé"_cp).results), 1);
  EXPECT_EQ(folder_.Read("nomelev.dxl"), " 3 \n\"LEA\"\n\"ALEXANDRA\"\n\"ZOé\"\n"_cp);
  EXPECT_EQ(folder_.Read("ALEXANDR.dxl.abime"), alexandre);
}

// The texts are met in page order. Enter is pressed only while the next one is out of sight, at
// most four times, so a page that never comes fails at its own text.
TEST_F(School, EnterLeadsThroughEveryInformationPage) {
  Player& player = Start();
  player.Enter("i");
  for (const char* const text : {"un gabarit", "- de volume.", "34 mm en cm", "de la conversion.", "du CE",
                                 "travail de 40", "La touche ESC"}) {
    for (int presses = 0; presses < 4 && !player.Sees(text); ++presses) player.Press(Enter);
    ASSERT_TRUE(Shows(player, text));
  }
  player.Press({Enter, Enter});
  EXPECT_TRUE(Shows(player, "QUITTER"));
  EXPECT_TRUE(RanCleanly(player));
}

}  // namespace
}  // namespace preau::numeration
