// The teacher's side: writing, correcting and printing exercises; results sheets; information.
#include <filesystem>
#include <set>

#include "spelling/tests/classroom_fixture.h"

namespace preau::spelling {
namespace {

using enum Key;

// Ranks of the exercise menu's items, counted from 0 as Pick takes them, so an item added in the
// middle of the menu shifts the later ones here too. Unscoped, so that each passes as an int.
enum ExerciseItem { kCreate, kLoad, kSave, kCorrect, kShow, kPrint };

// Adds the way into the exercises to the class fixture. LoadFirst goes through OpenExerciseMenu,
// which starts the program anew, so a test that calls it midway goes on from what the folder
// holds. EnterAll types to player_, the fixture's current player.
class Teacher : public InClass {
 protected:
  Player& OpenExerciseMenu(HostOptions options = {}) {
    Player& player = Start(std::move(options));
    Pick(4);
    player.Enter("maitre");
    return player;
  }

  Player& LoadFirst(HostOptions options = {}) {
    Player& player = OpenExerciseMenu(std::move(options));
    Pick(kLoad);
    player.Enter();
    return player;
  }

  // An empty string is Enter alone, which accepts what is proposed or dismisses a message.
  void EnterAll(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) player_->Enter(line);
  }
};

TEST_F(Teacher, AnExerciseIsCreatedCorrectedAfterARestartPrintedAndPlayed) {
  folder_.Write("nomexdem.mzk", "0\n");
  OpenExerciseMenu();
  Pick(kCreate);
  EnterAll({"Un, deux", "x", "", "s", "Plusieurs.", " ", "", "", "Des chat"});
  EXPECT_TRUE(Shows(*player_, "Il faut trois points"));
  // The refused sentence stays in its field: typing goes on from "Des chat" and gives "Des chat...
  // ...", with the points twice.
  EnterAll({"", "... ..."});
  EXPECT_TRUE(Shows(*player_, "une seule fois"));
  // Space dismisses the message and four Backspaces take off the second group with its blank. The
  // point added next makes "Des chat....", and four points in a row are accepted.
  player_->Press({Space, Backspace, Backspace, Backspace, Backspace});
  player_->Enter(".");
  Pick(1);
  EnterAll({"De trop....", "", "Un chien... dort."});
  Pick(2);
  player_->Enter();
  Pick(kSave);
  // An exercise may not take the name of a file the program uses, nor one that leads out of the
  // folder.
  for (const char* const name : {"systeme.mzk", "nomexdem.mzk", "zoe.mzn", "../x"}) {
    player_->Enter(name);
    EXPECT_TRUE(Shows(*player_, "Choisissez-en un autre.")) << name;
    player_->Press(Space);
  }
  // The second text goes on from the proposed title, "Un, deux", and makes "Un, deux, trois".
  EnterAll({"chats", ", trois"});
  EXPECT_TRUE(Shows(*player_, "il n'a que 3 phrases"));

  // A second start: the exercise corrected from here on is the one read back from the folder.
  Player& player = LoadFirst();
  EXPECT_TRUE(ShowsAt(player, {22, 1}, " Chargement terminé."_cp));
  Pick(kCorrect);
  // This answer still serves one sentence, so its deletion is refused until that sentence has
  // gone.
  Pick(3);
  player.Enter();
  EXPECT_TRUE(Shows(player, "C'est la bonne réponse de 1 phrase."_cp));
  player.Press(Space);
  Pick(3);
  player.Press({Down, Enter, Down, Enter});               // The second sentence goes,
  player.Press({Up, Up, Up, Enter, Enter, Down, Enter});  // then its answer.
  player.Press({Up, Enter, Down, Enter, Enter});
  player.Enter("Un seul.");
  Pick(3);
  // One Backspace takes off the fourth point, and the next typing completes "Des chat... jouent."
  player.Press({Enter, Backspace});
  EnterAll({" jouent.", ""});
  player.Press(Escape);
  Pick(kSave);
  player.Enter();
  EXPECT_TRUE(Shows(player, "Le remplacer ?"));
  player.Press({Down, Enter, Enter, Space});
  // Each sentence follows the number of its answer, counted from 1: the first takes "s", the
  // second the empty line.
  EXPECT_EQ(folder_.Read("CHATS"),
            "2,1,2\ns\n\nUn, deux\nPlusieurs.\nUn seul.\n1 Des chat... jouent.\n2 Un chien... dort.\n");
  // The list alone has the longer title; the exercise's file keeps the one given at its creation.
  EXPECT_EQ(folder_.Read("nomexdem.mzk"), " 1 \nCHATS\nUn, deux, trois\n");

  Pick(kPrint);
  player.Press({Enter, Space, Space, Space});
  Pick(kPrint);
  player.Press({Down, Enter, Enter, Space, Space, Escape});
  for (const char* const piece : {" REGLE : \n 1 Plusieurs.\n", " 2 Un chien... dort.\n", "- ou n'écris rien\n"_cp,
                                  " Des chat__________ jouent.\n \n"}) {
    EXPECT_TRUE(Contains(folder_.Printed(), piece)) << ToUtf8(piece);
  }
  Begin("lea");
  Solve(LoadExercise(folder_.Files(), "CHATS"), 2);
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(Teacher, AnAnswerMayNeitherRepeatAnotherNorMakeASentenceOverflow) {
  // 71 characters, so three words and the points make a sentence of 3 x 71 + 3 = 216.
  const std::string word = Repeat('a', 70) + " ";
  Offer({"T", {{"a"}, {"b"}}, {{0, word + word + word + "..."}}});
  Player& player = LoadFirst();
  Pick(kCorrect);
  Pick(1);
  player.Enter("b");
  EXPECT_TRUE(Shows(player, "déjà proposée"_cp));
  // The typing goes on from the refused "b" to make "beaucoup plus": 13 characters in place of the
  // three points, 226 in all.
  EnterAll({"", "eaucoup plus"});
  EXPECT_TRUE(Shows(player, "la phrase 1 ne tiendrait plus"));
}

TEST_F(Teacher, UnsavedWorkOutlivesFailuresAndIsGivenUpOnlyOnYes) {
  Offer(Numbered(20));
  Player& player = LoadFirst({.printer = HostOptions::Printer::Refuses});
  Pick(kCorrect);
  // This correction is the unsaved work that the questions below are about.
  EnterAll({"", " bis"});
  player.Press(Escape);
  Pick(kPrint);
  player.Press({Enter, Space, Space});
  EXPECT_TRUE(Shows(player, "a refusé le document"_cp));
  player.Press(Space);
  // The plus signs turn the enumerators into ints, since the elements of a braced list in a for
  // must share one type.
  for (const int item : {+kCreate, +kLoad, 6}) {
    Pick(item);
    EXPECT_TRUE(Shows(player, "L'abandonner ?"));
    // Enter takes the proposed no, so the work is still there for the next item to endanger.
    player.Enter();
  }
  player.Press({Escape, Down, Enter});
  EXPECT_TRUE(Shows(player, " QUITTER"));
  EXPECT_EQ(LoadExercise(folder_.Files(), "ESSAI"), Numbered(20));
}

TEST_F(Teacher, ASaveThatFailsLeavesNoneOfItsFilesBehind) {
  Offer(Numbered(20));
  const std::string list = folder_.Read("nomexdem.mzk");
  const std::string essai = folder_.Read("ESSAI");
  Player& player = LoadFirst();
  Pick(kCorrect);
  EnterAll({"", " bis"});
  player.Press(Escape);
  const auto save_as_autre = [&] {
    Pick(kSave);
    // The field proposes ESSAI: five Backspaces for its five letters.
    player.Press({Backspace, Backspace, Backspace, Backspace, Backspace});
    player.Enter("AUTRE");
  };
  // A folder stands where the new list would be written.
  const std::string blocker = folder_.Path() + "/.nomexdem.mzk.tmp";
  std::filesystem::create_directory(blocker);
  save_as_autre();
  player.Enter();
  EXPECT_TRUE(Shows(player, "L'exercice n'a pas pu être sauvegardé."_cp));
  player.Press(Space);
  // Only the list was blocked, so this checks that the exercise is taken back along with it.
  EXPECT_FALSE(folder_.Files().Exists("AUTRE"));
  Pick(kSave);
  player.Enter();
  player.Press({Down, Enter, Enter});
  EXPECT_TRUE(Shows(player, "L'exercice n'a pas pu être sauvegardé."_cp));
  player.Press(Space);
  EXPECT_EQ(folder_.Read("ESSAI"), essai);
  EXPECT_EQ(folder_.Read("nomexdem.mzk"), list);

  std::filesystem::remove(blocker);
  save_as_autre();
  // No question, because the failed save left no AUTRE to replace.
  EXPECT_FALSE(Shows(player, "Le remplacer ?"));
  player.Enter();
  EXPECT_TRUE(Shows(player, "L'exercice AUTRE est sauvegardé."_cp));
  EXPECT_EQ(Count(LoadExerciseList(folder_.Files())), 2);
}

// The teacher has said yes to replacing the file: no copy of it is left behind.
TEST_F(Teacher, AFileTheTeacherAgreesToReplaceIsNotCopiedAside) {
  Offer(Numbered(20));
  // Plain notes, not an exercise: the name still counts as taken.
  folder_.Write("AUTRE", "notes de la semaine\n");
  Player& player = LoadFirst();
  Pick(kSave);
  player.Press({Backspace, Backspace, Backspace, Backspace, Backspace});
  player.Enter("AUTRE");
  EXPECT_TRUE(Shows(player, "Le remplacer ?"));
  player.Press({Down, Enter, Enter});
  EXPECT_TRUE(Shows(player, "L'exercice AUTRE est sauvegardé."_cp));
  EXPECT_EQ(folder_.Files().List("*.abime"), std::vector<std::string>{});
}

TEST_F(Teacher, AWorkSheetTakesTheLastSentencesOrDrawsThem) {
  Exercise exercise = Numbered(12);
  exercise.answers.push_back({"..."});
  Offer(exercise);
  Player& player = LoadFirst();
  Pick(kPrint);
  Pick(1);
  Pick(1);
  player.Enter("2");
  Pick(2);
  // The field drops the minus sign, so 3 is the number that counts in the end, and the sheet gets
  // the last three of twelve sentences, 10 to 12.
  EnterAll({"15", "0", "-3", "", "", ""});
  EXPECT_TRUE(
      folder_.Printed().ends_with("=\n Phrase 10 __ ici.\n \n Phrase 11 __ ici.\n \n Phrase 12 __ ici.\n \n"));
  EXPECT_TRUE(Contains(folder_.Printed(), "- est\n" + Blanks(29) + "- autre chose\n"));

  // Printed text adds up from sheet to sheet; what lies beyond this size belongs to the second
  // one.
  const std::size_t before = folder_.Printed().size();
  Pick(kPrint);
  Pick(1);
  Pick(5);
  EnterAll({"11", "", ""});
  std::vector<std::string> lines = Split(folder_.Printed().substr(before), '\n');
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with(" Phrase"); });
  // A set drops doubles, so a size of 11 means that no sentence was drawn twice.
  EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), 11U);
  EXPECT_TRUE(RanCleanly(player));
}

// Without Shift, a French keyboard gives « & é " ' » on the keys of 1 to 4. Both kinds of number field show the
// digits and take them, and show none of the characters that they would refuse.
TEST_F(Teacher, NumbersAreTypedOnAFrenchKeyboard) {
  Enrol({"LEA", "TOM", "ZOE"});
  Offer(Numbered(12));
  Player& player = Start();
  Pick(3);
  player.Enter();
  // None of these three enters the field, so the 2 typed next stands alone and calls the second
  // pupil, TOM.
  player.Type("&a,");
  player.TypeOnFrenchDigitRow("2");
  EXPECT_TRUE(ShowsAt(player, {17, 50}, "2 "));
  player.Press(Enter);
  EXPECT_TRUE(ShowsAt(player, {1, 1}, "FICHE DE TOM"));
  player.Press(Space);
  player.Press(Escape);

  LoadFirst();
  Pick(kPrint);
  Pick(1);
  Pick(1);
  player_->Type("&a");
  player_->TypeOnFrenchDigitRow("2");
  EXPECT_TRUE(Shows(*player_, "Laquelle ?  2█"_cp));
  player_->Press(Enter);
  Pick(2);
  player_->TypeOnFrenchDigitRow("3");
  EnterAll({"", "", ""});
  EXPECT_TRUE(
      folder_.Printed().ends_with("=\n Phrase 10 __ ici.\n \n Phrase 11 __ ici.\n \n Phrase 12 __ ici.\n \n"));
  EXPECT_TRUE(RanCleanly(*player_));
}

TEST_F(Teacher, LongSentencesAreShownWithTheirAnswersWithoutScrolling) {
  const std::string word = Repeat('a', 70) + " ";
  Offer({"T", {{"oui"}, {""}}, std::vector<Sentence>(10, {0, word + word + word + "... !"})});
  Player& player = LoadFirst();
  Pick(kShow);
  EXPECT_TRUE(ShowsAt(player, {4, 72}, "oui !"));
  EXPECT_EQ(player.InkAt({4, 72}).fg, kYellow);
  // The answer and a blank fill columns 72 to 75, so column 76 is the sentence's own text again.
  EXPECT_EQ(player.InkAt({4, 76}).fg, kWhite);
  player.Press({Space, Space});
  EXPECT_TRUE(ShowsAt(player, {4, 1}, "       - 10 fois oui"));
  EXPECT_TRUE(Shows(player, "- 0 fois pas de terminaison"));
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(Teacher, SheetsAreShownPrintedAndDeleted) {
  Enrol({"LEA", "TOM", "ZOE"});
  // Twenty lines fill rows 3 to 22, so the unfinished exercise, the twenty-first, opens a second
  // page at row 3.
  Card card{"TOM", std::vector<ResultRecord>(20, {"a, b", true, 2})};
  card.results.push_back({"c", false, 1});
  SaveCard(folder_.Files(), "TOM.mzn", card);
  Player& player = Start();
  Pick(3);
  // There are three pupils: 4 is refused, and 2 is TOM.
  EnterAll({"", "4", "", "2"});
  const std::string line = Padded("a, b", 39) + "fait en 22 coups dont 2 erreurs.";
  EXPECT_TRUE(ShowsAt(player, {22, 1}, line));
  player.Press(Space);
  EXPECT_TRUE(ShowsAt(player, {3, 40}, "Exercice inachevé"_cp));
  player.Press({Space, Down, Enter});
  EnterAll({"2", ""});
  EXPECT_TRUE(folder_.Printed().starts_with("FICHE DE TOM  09-15-2025\n" + Repeat('=', 79) + "\n" + line));

  Pick(2);
  player.Enter("faux");
  Pick(2);
  EnterAll({"maitre", "2"});
  EXPECT_EQ(folder_.Read("feleves.mzn"), " 2 \nLEA\nZOE\n");
  EXPECT_FALSE(folder_.Files().Exists("TOM.mzn"));
  // With this card gone beforehand, deleting all the sheets must also cope with a pupil who has
  // none.
  folder_.Files().Remove("LEA.mzn");
  for (const char* const word : {"o", "oui"}) {
    // Checked before each try: the cards outlive "o", and it takes the whole word "oui" to delete
    // them.
    EXPECT_TRUE(folder_.Files().Exists("ZOE.mzn"));
    Pick(3);
    EnterAll({"maitre", word});
  }
  EXPECT_EQ(folder_.Files().List("*.mzn"), std::vector<std::string>{"feleves.mzn"});
  EXPECT_TRUE(RanCleanly(player));
}

TEST_F(Teacher, InformationPagesFollowOneAnotherAndTheMenuLeadsOut) {
  Player& player = Start();
  Pick(2);
  // Enter alone opens each page in turn, as the menu moves on by one item after a page.
  for (const char* const heading :
       {"CREATION  D'EXERCICES:", "TRAVAIL  DES", "CODE  D'ACCES:", "Sorties du logiciel:"}) {
    player.Enter();
    EXPECT_TRUE(ShowsAt(player, {1, 1}, heading));
    player.Press(Space);
  }
  player.Press({Enter, Escape, KeyOf('n'), PageDown, Enter, KeyOf('o')});
  EXPECT_EQ(player.Ended(), Ending::Quit);
  Start().Enter("HH");
  EXPECT_EQ(player_->Ended(), Ending::HandOver);
}

}  // namespace
}  // namespace preau::spelling
