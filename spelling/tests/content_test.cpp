// What the shipped files must be like, beyond what their readers check.
#include <set>

#include "spelling/progress.h"
#include "spelling/tests/classroom_fixture.h"

namespace preau::spelling {
namespace {

constexpr int kShippedExercises = 20;
constexpr int kShippedSentences = 30;

class Content : public InClass {
 protected:
  Content() {
    classroom_.settings = LoadSettings(folder_.Files());
    classroom_.pupils = LoadPupilList(folder_.Files());
    classroom_.exercises = LoadExerciseList(folder_.Files());
  }

  Classroom classroom_;
};

void ExpectWellWritten(const std::string& text, int longest) {
  SCOPED_TRACE(ToUtf8(text));
  EXPECT_FALSE(text.empty());
  EXPECT_LE(Length(text), longest);
  // Splitting at blanks and joining again changes a text that has a blank at either end or two in
  // a row: "Il  dort" would come back as "Il dort".
  EXPECT_EQ(text, Joined(Split(text))) << "stray blank";
  for (const char* const slip : {" ,", "\"", "\t"}) EXPECT_FALSE(Contains(text, slip)) << slip;
}

void ExpectSound(const Exercise& exercise, const Sentence& sentence) {
  SCOPED_TRACE(ToUtf8(sentence.text));
  const Proposal& answer = exercise.answers[sentence.answer];
  ExpectWellWritten(sentence.text, kMostLines * kLineWidth);
  EXPECT_EQ(sentence.separator, ' ');
  // With a letter in the gap, the gap's own dots are gone. A ".." still there means dots too many,
  // and " ." or "' " a stray blank.
  const std::string filled = FillGap(sentence.text, "x");
  EXPECT_FALSE(Contains(filled, "..") || Contains(filled, " .") || Contains(filled, "' "));
  EXPECT_TRUE(Contains(".?!»"_cp, filled.back()));

  // When the gap opens the sentence, the answer provides its first letter. An empty answer there
  // gives an empty start, which fails.
  const std::string start = sentence.text.starts_with(kGap) ? Capitalised(answer.text) : sentence.text;
  EXPECT_TRUE(!start.empty() && (IsCapital(start[0]) || Contains("ÉÇ«"_cp, start[0]))) << "no capital";
}

void ExpectSoundAnswers(const Exercise& exercise) {
  const std::vector<std::string> labels = exercise.Labels();
  EXPECT_GE(Count(labels), 2);
  EXPECT_EQ(std::set(labels.begin(), labels.end()).size(), labels.size());
  for (int i = 0; const Proposal& answer : exercise.answers) {
    EXPECT_EQ(answer.text, Trimmed(answer.text));
    ExpectWellWritten(answer.rule, kLongestRule);
    // The sentences are shared out evenly: 30 over 4 answers make 7.5 each, so 7 or 8 uses pass.
    // The factor 1.0 keeps the half that integer division would drop.
    EXPECT_NEAR(exercise.Uses(i++), 1.0 * kShippedSentences / Count(labels), 1) << ToUtf8(answer.Label());
  }
}

TEST_F(Content, EveryExerciseIsSound) {
  // Kept across all exercises, so a sentence that stands in two of them is caught, as is a title
  // used twice.
  std::set<std::string> seen;
  for (const auto& [file, description] : classroom_.exercises) {
    SCOPED_TRACE(file);
    const Exercise exercise = LoadExercise(folder_.Files(), file);
    ExpectWellWritten(file, kLongestFileName);
    ExpectWellWritten(description, kLongestDescription);
    ExpectWellWritten(exercise.title, kLongestTitle);
    EXPECT_TRUE(seen.insert(exercise.title).second) << "the title is there twice";
    ExpectSoundAnswers(exercise);
    EXPECT_EQ(Count(exercise.sentences), kShippedSentences);
    for (const Sentence& sentence : exercise.sentences) {
      ExpectSound(exercise, sentence);
      EXPECT_TRUE(seen.insert(sentence.text).second) << ToUtf8(sentence.text) << " is there twice";
    }
    // Loading alone would not show lines left unread at the end of the file. Writing back what was
    // loaded does, as the copy then lacks them.
    folder_.Files().Save("COPIE", ExerciseItems(exercise));
    EXPECT_EQ(ToUtf8(folder_.Read("COPIE")), ToUtf8(folder_.Read(file))) << "lines beyond the counts";
  }
}

TEST_F(Content, TheSetIsCompleteAndHasBothSpecialAnswers) {
  EXPECT_EQ(Count(classroom_.exercises), kShippedExercises);
  std::set<std::string> labels;
  for (const ListedExercise& listed : classroom_.exercises) {
    for (const std::string& label : LoadExercise(folder_.Files(), listed.file).Labels()) labels.insert(label);
  }
  EXPECT_TRUE(labels.contains(" rien "));
  EXPECT_TRUE(labels.contains(" autre chose "));
}

TEST_F(Content, EveryFileIsListedAndTheClassIsEmpty) {
  for (const std::string& file : folder_.Files().List()) {
    // PlaceIn gives the count of the list for a name that is not in it.
    const bool listed = PlaceIn(classroom_.exercises, file) < Count(classroom_.exercises);
    EXPECT_TRUE(listed || std::ranges::count(OwnFiles(), file) > 0) << file;
  }
  EXPECT_TRUE(classroom_.pupils.empty());
}

TEST_F(Content, EveryExerciseIsPlayedToItsEnd) {
  Player& player = Start({.keeps_glimpses = false});
  for (int i = 0; i < Count(classroom_.exercises); ++i) {
    SCOPED_TRACE(classroom_.exercises[i].file);
    const Exercise exercise = LoadExercise(folder_.Files(), classroom_.exercises[i].file);
    player.Enter();
    player.Enter("lea");
    // The chooser has columns of 20: an exercise at index 23 would take one Right, then row 3
    // counted from 0.
    for (int column = 0; column < i / 20; ++column) player.Press(Key::Right);
    Pick(i % 20);
    // One sentence missed once and the others right at the first try reach kRightAnswersNeeded.
    // Space then passes the announcement, and the missed sentence comes back once.
    Solve(exercise, 1, 1);
    Solve(exercise, kRightAnswersNeeded - 1);
    player.Press(Key::Space);
    Solve(exercise, 1);
    // An assertion that stops the test, because the keys for the next exercise count on this one
    // having reached its end.
    ASSERT_TRUE(ShowsAt(player, {9, 35}, " 1 erreur "));
    player.Press(Key::Space);
  }
  EXPECT_TRUE(RanCleanly(player));
}

}  // namespace
}  // namespace preau::spelling
