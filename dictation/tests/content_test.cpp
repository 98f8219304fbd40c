// What the shipped texts must be like, beyond what their reader checks.
#include <algorithm>
#include <map>
#include <set>

#include "dictation/phases/phases.h"
#include "dictation/revision.h"
#include "dictation/tests/classroom_fixture.h"

namespace preau::dictation {
namespace {

// Showing a hint clears the screen from the next row down.
constexpr int kLastChooserRow = 21;
constexpr int kLongestTitle = 26;

// Numbers start at 1, as in `TextId`; the result supplies the parameters of `ListedText`.
std::vector<TextId> ListedTexts() {
  std::vector<TextId> texts;
  for (const Level level : {Level::Ce, Level::Cm1, Level::Cm2, Level::Sixth, Level::Revision}) {
    for (int number = 1; number <= Count(TextsOf(level)); ++number) texts.push_back({level, number});
  }
  return texts;
}

bool IsLetter(char c) { return IsCapital(c) || IsSmallLetter(c); }

/// The rows of the text, as wide as the screen.
class Sheet {
 public:
  explicit Sheet(const Text& text) {
    // Padding to 80 lets `Piece` and `Put` work beyond the end of a short line.
    for (int line = 0; line < Count(text.lines); ++line) rows[text.RowOf(line)] = Padded(text.lines[line], 80);
  }

  // Columns count from 1: column 5 is offset 4. `at` throws for a row that holds no line of the
  // text.
  [[nodiscard]] std::string Piece(Cell at, int length) const { return rows.at(at.row).substr(at.col - 1, length); }
  // Outside the screen reads as a blank, so the neighbours of a word at column 1 or at the right
  // edge can be tested like the others.
  [[nodiscard]] char At(Cell at) const { return at.col < 1 || at.col > 80 ? ' ' : Piece(at, 1).front(); }
  void Put(Cell at, const std::string& piece) { rows.at(at.row).replace(at.col - 1, piece.size(), piece); }

  std::map<int, std::string> rows;
};

// The text with each gap filled by its right answer, padded to the width of the gap. The erased
// words are still in it, since they are part of the lines.
Sheet Finished(const Text& text) {
  Sheet sheet(text);
  for (const WordRecord& gap : text.gaps) sheet.Put(gap.at, Padded(gap.Shown(), gap.width));
  return sheet;
}

void ExpectWellWritten(const std::string& sentences) {
  SCOPED_TRACE(ToUtf8(sentences));
  // An assertion, because `front` and `back` below need at least one character.
  ASSERT_FALSE(sentences.empty());
  for (const char* const slip : {" ,", " .", ",,"}) EXPECT_FALSE(Contains(sentences, slip)) << slip;
  EXPECT_FALSE(IsSmallLetter(sentences.front())) << "no capital";
  EXPECT_TRUE(Contains(".!?»"_cp, sentences.back())) << "no final mark";
}

void ExpectInPlace(const Text& text, const WordRecord& gap) {
  // Built from the lines as they are in the file, before an answer is put in.
  const Sheet sheet(text);
  // With a reading phase, the gap of a homophone is blank in the file, because its number is shown
  // there; other gaps are drawn with dots.
  const bool numbered = gap.IsHomophone() && text.HasReadingPhase();
  EXPECT_EQ(sheet.Piece(gap.at, gap.width), Repeat(numbered ? ' ' : '.', gap.width));
  EXPECT_LE(Length(gap.Shown()), gap.width);
  if (Length(gap.Shown()) < gap.width) {
    EXPECT_EQ(sheet.At(gap.at.Right(gap.width)), ' ') << "the answer would stand apart from what follows it";
  }
  // A gap that is no homophone completes a word, so a letter must stand just before it.
  if (!gap.IsHomophone()) {
    EXPECT_TRUE(IsLetter(sheet.At(gap.at.Right(-1)))) << "an ending with no word before it";
  }
  EXPECT_LE(text.ChooserRows(gap).bottom, kLastChooserRow);
}

void ExpectSound(const WordRecord& gap) {
  EXPECT_GE(Count(gap.entries), 2);
  // A set drops duplicates, so equal sizes mean that no entry is offered twice.
  EXPECT_EQ(std::set(gap.entries.begin(), gap.entries.end()).size(), gap.entries.size());
  EXPECT_TRUE(!gap.capital || IsCapital(gap.Shown()[0])) << "only a to z have a capital";
  EXPECT_NE(gap.hints[0], gap.hints[1]);
  for (const std::string& hint : gap.hints) ExpectWellWritten(hint);
}

void ExpectSound(const ErasedWord& erased, const Sheet& finished) {
  SCOPED_TRACE(ToUtf8(erased.word));
  // The word is stored in small letters; `Shown` gives it the capital that it has in the sentence.
  EXPECT_EQ(finished.Piece(erased.at, Length(erased.word)), erased.Shown());
  EXPECT_FALSE(IsLetter(finished.At(erased.at.Right(-1))) ||
               IsLetter(finished.At(erased.at.Right(Length(erased.word)))))
      << "not a whole word";
  // The pupil types the word in small letters, so a capital or a character that cannot be typed
  // would make it impossible to answer.
  EXPECT_TRUE(std::ranges::all_of(erased.word, [](char c) { return CanBeTyped(c) && !IsCapital(c); }));
  EXPECT_TRUE(!erased.capital || IsCapital(erased.Shown()[0])) << "only a to z have a capital";
}

class ListedText : public InClass, public ::testing::WithParamInterface<TextId> {
 protected:
  void SetUp() override { text_ = LoadText(folder_.Files(), GetParam()); }

  static bool IsRevision() { return GetParam().level == Level::Revision; }

  void ExpectHomophonesListed(const Player& player) const {
    for (int number = 0; const WordRecord& gap : text_.gaps) {
      if (!gap.IsHomophone()) continue;
      // Homophones alone are numbered, from 1, and the tag must fit in its gap: `[10]` needs a
      // width of 4.
      const std::string tag = "[" + std::to_string(++number) + "]";
      EXPECT_LE(Length(tag), gap.width) << tag;
      EXPECT_TRUE(ShowsAt(player, gap.at, tag));
      // The blanks around the entry keep `on` from being found inside `ont`.
      EXPECT_TRUE(Contains(player.Row(text_.BaseRow() + 1 + number), " " + gap.entries[gap.right] + " ")) << tag;
    }
  }

  Text text_;
};

TEST_P(ListedText, IsSound) {
  EXPECT_GE(Count(text_.gaps), 8);
  EXPECT_GE(Count(text_.erased), IsRevision() ? 0 : 4);
  EXPECT_TRUE(!IsRevision() || text_.erased.empty()) << "they would count in the score without being asked";

  Cell reached{1, 1};
  for (const WordRecord& gap : text_.gaps) {
    SCOPED_TRACE("gap at " + ::testing::PrintToString(gap.at));
    ExpectInPlace(text_, gap);
    ExpectSound(gap);
    // Pairs compare the row first, then the column. `reached` is the column just after the last
    // gap, so a gap that overlaps it on the same row fails too, while one that touches it passes.
    EXPECT_GE(std::pair(gap.at.row, gap.at.col), std::pair(reached.row, reached.col)) << "out of reading order";
    reached = gap.at.Right(gap.width);
  }

  Sheet finished = Finished(text_);
  std::string whole;
  for (const auto& [row, line] : finished.rows) whole += line + " ";
  // Splitting and joining again takes out the padding of the rows, which would hide the final
  // mark.
  ExpectWellWritten(Joined(Split(whole)));
  // Tested with the padding still there, so an elision cut by the end of a row is caught as well.
  EXPECT_FALSE(Contains(whole, "' ")) << ToUtf8(whole);
  for (const ErasedWord& erased : text_.erased) {
    ExpectSound(erased, finished);
    // Blanked once it is checked, so a second erased word on the same place no longer finds its
    // letters.
    finished.Put(erased.at, Blanks(Length(erased.word)));
  }
}

// Plays the text with the right answers, as `text_` gives them, and expects a score of 0 and a
// card that has it as done.
TEST_P(ListedText, IsPlayedToItsEndWithNoDifficulty) {
  Enrol({"LEA"});
  Player& player = LogIn("lea");
  Open(player, GetParam());
  if (text_.HasReadingPhase()) {
    ExpectHomophonesListed(player);
    player.Press(Key::Space);
  }
  for (const WordRecord& gap : text_.gaps) player.Pick(gap.right);
  // A revision has no erased words, so it ends with its last gap.
  if (!IsRevision()) {
    player.Press(Key::Space);
    for (const ErasedWord& erased : text_.erased) player.Enter(erased.Shown());
  }
  for (const auto& [row, line] : Finished(text_).rows) {
    // After a revision the result has already replaced the text, which can just have been
    // glimpsed; elsewhere the text stays until Space is pressed.
    EXPECT_TRUE(IsRevision() ? player.Glimpsed(line) : player.Row(row) == line) << ToUtf8(line);
  }
  if (!IsRevision()) player.Press(Key::Space);
  EXPECT_TRUE(Shows(player, "tu as eu 0 difficulté."_cp));
  EXPECT_TRUE(CardOf("LEA").HasDone(GetParam()));
  EXPECT_TRUE(RanCleanly(player));
}

INSTANTIATE_TEST_SUITE_P(Content, ListedText, ::testing::ValuesIn(ListedTexts()), [](const auto& text) {
  // Test names must be unique and made of letters and digits, so the level and the number are
  // joined without a separator.
  return "Level" + std::to_string(static_cast<int>(text.param.level)) + "Text" + std::to_string(text.param.number);
});

TEST(Content, EveryLevelHasEnoughTexts) {
  for (const Level level : {Level::Cm1, Level::Cm2, Level::Sixth, Level::Revision}) {
    EXPECT_GE(Count(TextsOf(level)), 10);
  }
}

TEST(Content, TheListsNameEveryFileAndTheClassIsEmpty) {
  ClassFolder folder("miradprog");
  std::set<std::string> files{"eleves.mrd"};
  std::set<std::pair<Level, std::string>> titles;
  for (const TextId id : ListedTexts()) {
    SCOPED_TRACE(ToUtf8(TitleOf(id)));
    EXPECT_LE(id.number, kMostTexts);
    EXPECT_LE(Length(TitleOf(id)), kLongestTitle);
    // The level is part of the key: one title may serve in two levels, but not twice in one.
    EXPECT_TRUE(titles.emplace(id.level, TitleOf(id)).second);
    files.insert(MakeTextFileName(id));
  }
  // Looks for files that no list names. The opposite case, a listed text without its file, shows
  // when `ListedText` loads it.
  for (const std::string& file : folder.Files().List()) EXPECT_TRUE(files.contains(file)) << file;
  EXPECT_TRUE(LoadRegister(folder.Files()).pupils.empty());
}

TEST(Content, EachRevisionDrillsItsOwnCategories) {
  ClassFolder folder("miradprog");
  std::set<int> taken;
  for (int number = 1; const auto& revision : Revisions()) {
    SCOPED_TRACE(ToUtf8(revision.entry));
    // `taken` is shared by all the revisions, so `insert` fails when a set leads to two of them,
    // or twice to one.
    for (const int set : revision.sets) EXPECT_TRUE(set <= kLastNamedSet && taken.insert(set).second) << set;
    // The number goes up once for each revision, as the range is evaluated once, and so follows
    // the order of the table.
    for (const WordRecord& gap : LoadText(folder.Files(), {Level::Revision, number++}).gaps) {
      EXPECT_EQ(std::ranges::count(revision.sets, gap.set), 1) << "a gap of set " << gap.set;
    }
  }
}

}  // namespace
}  // namespace preau::dictation
