// What the shipped files must be like, beyond what their readers check.
#include <algorithm>
#include <set>

#include "reading/classroom.h"
#include "reading/draft.h"
#include "reading/exercises/rules.h"
#include "toolkit/testing/expect.h"

namespace preau::reading {
namespace {

// Longer ones make the lists of the 40-column screens run into their neighbours.
constexpr int kLongestShippedWord = 13;

// Splitting the text and rejoining it with single blanks gives it back unchanged only if no blank
// is doubled, leading or trailing.
void ExpectWellWritten(const std::string& text) {
  SCOPED_TRACE(ToUtf8(text));
  EXPECT_EQ(text, Joined(Split(text))) << "stray blank";
  // A blank after an apostrophe or beside a hyphen would part what the layout must keep as one
  // word, and a blank before a comma or full stop would let the mark stand alone.
  for (const char* const slip : {" ,", " .", "' ", " -", "- "}) EXPECT_FALSE(Contains(text, slip)) << slip;
}

// Checks one complete wording, with its middle already put in, since the length and the row count
// depend on the middle chosen.
void ExpectPlayable(const std::string& wording, const Words& extra_words) {
  SCOPED_TRACE(ToUtf8(wording));
  ExpectWellWritten(wording);
  const auto is_typable = [](char c) {
    return IsSmallLetter(c) || IsCapital(c) || IsDigit(c) || Contains(" '-.,:;?!", c);
  };
  EXPECT_TRUE(std::ranges::all_of(wording, is_typable)) << "a character that a pupil cannot type";
  const Words words = WordsOf(wording);
  EXPECT_TRUE(IsCapital(wording.front()));
  // WordsOf leaves some marks out, so a sentence holding one comes back shorter and fails here.
  EXPECT_EQ(Joined(words), wording) << "a mark that the exercises would drop";
  EXPECT_LE(LongestLength(words), kLongestShippedWord);
  // Length alone does not settle this: the number of rows also depends on where the words let a
  // line break.
  EXPECT_LE(Count(Wrap(wording, 39)), 2) << "the sentence being rebuilt has two rows of 39 characters";
  for (const std::string& extra : extra_words) {
    // The extra words serve as wrong choices. Punctuation and case are set aside, so the extra
    // word "loup" clashes with "Loup," in the sentence, where it would be a right answer counted
    // as wrong.
    const auto is_it = [&](const std::string& word) { return EqualIgnoringCase(Stripped(word), extra); };
    EXPECT_TRUE(std::ranges::none_of(words, is_it)) << ToUtf8(extra) << " is in the sentence";
  }
}

void ExpectSound(const Sentence& sentence, SeriesKind kind) {
  SCOPED_TRACE(ToUtf8(sentence.beginning));
  EXPECT_EQ(ToUtf8(FaultOf(sentence).value_or("")), "");
  // A story may have a single wording, while a sentence of another kind needs at least two middles
  // to vary from one run to the next.
  EXPECT_GE(Count(sentence.middles), kind == SeriesKind::Story ? 1 : 2);
  EXPECT_FALSE(sentence.extra_words.empty());
  EXPECT_LE(LongestLength(sentence.extra_words), kLongestShippedWord);

  // Takes the sentence apart as the utility does for editing and puts it together again, so that a
  // teacher who opens a shipped sentence and saves it untouched leaves every wording as it was.
  const Sentence retyped = Assembled(TakenApart(sentence));
  std::set<std::size_t> lengths;
  for (int i = 0; i < Count(sentence.middles); ++i) {
    const std::string wording = sentence.Wording(sentence.middles[i]);
    ExpectPlayable(wording, sentence.extra_words);
    // The set refuses a length it already holds. Stars keep the length of what they cover, so
    // different lengths tell the wordings of one sentence apart even when their words are hidden.
    EXPECT_TRUE(lengths.insert(wording.size()).second) << "under their stars, two wordings could look alike";
    EXPECT_EQ(retyped.Wording(retyped.middles.at(i)), wording) << "the utility would change it";
  }
}

void ExpectSound(const Passage& passage) {
  SCOPED_TRACE(ToUtf8(passage.text));
  ExpectWellWritten(passage.text);
  EXPECT_EQ(Count(passage.questions), 3);
  for (const auto& [text, answers] : passage.questions) {
    ExpectWellWritten(text);
    EXPECT_LE(Length(text), 68) << ToUtf8(text);
    EXPECT_LE(LongestLength(answers), 29) << ToUtf8(text);
    // A set drops duplicates, so it is smaller than the list as soon as two answers to one
    // question are equal.
    EXPECT_EQ(std::set(answers.begin(), answers.end()).size(), answers.size()) << ToUtf8(text);
    for (const std::string& answer : answers) ExpectWellWritten(answer);
  }
}

TEST(Content, EverySeriesIsSound) {
  ClassFolder folder("taviprog");
  // Shared by all the series, so a sentence repeated in another series is found as well as one
  // repeated in its own.
  std::set<std::string> seen;
  for (const auto& [name, kind] : LoadCatalogue(folder.Files()).value_or(Catalogue{})) {
    SCOPED_TRACE(name);
    const Series series = LoadSeries(folder.Files(), name);
    EXPECT_EQ(series.kind, kind);
    EXPECT_GE(series.Size(), kind == SeriesKind::Story ? 10 : kind == SeriesKind::Questions ? 21 : kMostSentences);
    for (const Passage& passage : series.passages) ExpectSound(passage);
    for (const Sentence& sentence : series.sentences) {
      ExpectSound(sentence, kind);
      // With an empty middle, the wording is the beginning and the end alone, so two sentences
      // that differ only in their middles count as the same.
      EXPECT_TRUE(seen.insert(sentence.Wording("")).second) << ToUtf8(sentence.beginning) << " is there twice";
    }
  }
}

TEST(Content, TheSettingsCountTheSeriesAndTheClassIsEmpty) {
  ClassFolder folder("taviprog");
  Classroom classroom;
  LoadClassroom(folder.Files(), classroom);
  const Catalogue catalogue = LoadCatalogue(folder.Files()).value_or(Catalogue{});
  const auto count = [&](SeriesKind kind) { return std::ranges::count(catalogue, kind, &CatalogueEntry::kind); };
  EXPECT_EQ(count(SeriesKind::Independent), classroom.settings.independent_series);
  EXPECT_EQ(count(SeriesKind::Story), classroom.settings.stories);
  EXPECT_EQ(count(SeriesKind::Questions), classroom.settings.question_series);
  // One file for each series of the catalogue plus the program's own: a series left out of the
  // catalogue or a stray file breaks the sum.
  EXPECT_EQ(folder.Files().List().size(), catalogue.size() + OwnFiles().size());
  EXPECT_TRUE(classroom.pupils.empty());
}

TEST(Content, TheBankHoldsDistinctSingleWords) {
  ClassFolder folder("taviprog");
  const Words bank = LoadWordBank(folder.Files());
  // The set counts distinct words, so a repeated word leaves fewer than 300.
  EXPECT_EQ(std::set(bank.begin(), bank.end()).size(), 300U);
  EXPECT_LE(LongestLength(bank), 11);
  for (const std::string& word : bank) EXPECT_TRUE(std::ranges::all_of(word, IsSmallLetter)) << ToUtf8(word);
}

}  // namespace
}  // namespace preau::reading
