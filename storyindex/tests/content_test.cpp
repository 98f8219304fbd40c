// What the shipped files must be like, beyond what their readers check.
#include <algorithm>
#include <set>

#include "storyindex/classroom.h"
#include "storyindex/rules.h"
#include "storyindex/tests/classroom_fixture.h"
#include "toolkit/platform/picture.h"
#include "toolkit/platform/system.h"

namespace preau::storyindex {
namespace {

// What the frames of the screens leave room for.
constexpr int kLongestLine = 60;
// The index columns start at 3, 20, 40 and 60. The narrowest is 17 wide, so an entry of 16 letters
// still leaves a blank before the next one.
constexpr int kLongestWord = 16;
constexpr int kLongestCaption = 79;
// ShowPicture draws its lower frame from y = 288, which a picture 280 high does not reach.
constexpr Point kLargestPicture{420, 280};

/// As a dictionary sorts it: small letters without accents, and a blank for anything else.
std::string Folded(std::string_view text) {
  std::string folded = WithoutAccents(text);
  // Letters are replaced in place, one for one, because ExpectInItsHole looks up columns of the
  // line in the folded text.
  for (char& c : folded) c = IsSmall(Lower(c)) ? Lower(c) : ' ';
  return folded;
}

void ExpectWellWritten(const std::string& text) {
  SCOPED_TRACE(ToUtf8(text));
  EXPECT_FALSE(text.empty());
  // Splitting and joining drops blanks at both ends and reduces a run of them to one, so a text
  // that comes back changed had a blank too many.
  EXPECT_EQ(text, Joined(Split(text))) << "stray blank";
  for (const char* const slip : {" ,", " .", "' "}) EXPECT_FALSE(Contains(text, slip)) << slip;
}

/// Column 1 is under the frame.
void ExpectFramed(const std::string& text, int longest) {
  EXPECT_TRUE(text.starts_with(' ')) << ToUtf8(text);
  EXPECT_LE(Length(text), longest) << ToUtf8(text);
  // Trimmed first, or the blank required in column 1 would count as a stray one.
  ExpectWellWritten(Trimmed(text));
}

void ExpectInItsHole(const HiddenWord& word, const std::string& line) {
  EXPECT_EQ(word.hole.length, Length(word.text));
  // Fatal, because the lines below index the text with this column. It counts from 1 and must
  // exceed 1, so that there is a character before the hole to look at.
  ASSERT_TRUE(word.hole.col > 1 && word.hole.col <= Length(line));
  EXPECT_EQ(ToUtf8(line.substr(word.hole.col - 1, word.hole.length)), ToUtf8(word.text));
  // The blanks added give a word that ends its line a neighbour to its right. In the line \"
  // Paris, ses\", Paris has column 2 and length 5: positions 0 and 6 are looked at, and the comma
  // at 6 folds to a blank.
  const std::string letters = Folded(line + Blanks(kLongestLine));
  EXPECT_TRUE(letters[word.hole.col - 2] == ' ' && letters[word.hole.col - 1 + word.hole.length] == ' ')
      << "a piece of a word";
}

void ExpectDiagnosable(const HiddenWord& word) {
  EXPECT_LE(Length(word.text), kLongestWord);
  EXPECT_TRUE(std::ranges::all_of(word.text, IsTypable));
  EXPECT_TRUE(!word.stem.empty() && Contains(word.text, word.stem)) << "stem";
  EXPECT_TRUE(word.text.ends_with(word.ending) && word.ending_length == Length(word.ending)) << "ending";
  if (IsCapital(word.text.front())) {
    // Writes the word with a small first letter and expects the capital to be what is blamed. With
    // the stem \"ari\", \"paris\" still holds the stem of Paris; with \"Pari\" it would not.
    EXPECT_EQ(MistakeIn(Lower(word.text.front()) + word.text.substr(1), word), Mistake::MissingCapital)
        << "the stem must leave out the capital";
  }
}

void ExpectGoodClues(const HiddenWord& word) {
  const std::string answer = Folded(word.text);
  const auto is_anagram = [&](const std::string& other) { return std::ranges::is_permutation(other, answer); };
  std::set<std::string_view> kinds;
  for (const Clue& clue : word.clues) {
    SCOPED_TRACE(ToUtf8(clue.text));
    ExpectWellWritten(clue.text);
    EXPECT_TRUE(kinds.insert(clue.kind.code).second) << "two clues of one kind";
    EXPECT_TRUE(clue.price > 0 && clue.price < kHelpPrice) << "free, or as dear as the answer";
    // The blanks around both texts limit the search to whole words: the answer \"chat\" is found
    // in \"un chat\" but not in \"achat\".
    EXPECT_FALSE(Contains(" " + Folded(clue.text) + " ", " " + answer + " ")) << "it gives the word away";
    // A clue of this kind must contain a word made of exactly the letters of the answer, accents
    // and capitals aside.
    EXPECT_TRUE(clue.kind.code != "Lm" || std::ranges::any_of(Split(Folded(clue.text)), is_anagram));
  }
  EXPECT_GE(Count(word.clues), 3);
  // Cheapest first: the test of words and clues takes the first clue's price as the lowest.
  EXPECT_TRUE(std::ranges::is_sorted(word.clues, {}, &Clue::price));
}

// A form that is far from its entry ("vont", "yeux") needs a clue that says so.
void ExpectInIndex(const HiddenWord& word, const std::vector<std::string>& index) {
  // Both sides are folded, so accents and capitals do not matter: the entry \"cheval\" holds the
  // stem \"chev\" of \"chevaux\".
  const auto has_stem = [&](const std::string& entry) { return Contains(Folded(entry), Folded(word.stem)); };
  const auto explains = [](const Clue& clue) { return clue.kind.code == "Co" || clue.kind.code == "Pa"; };
  EXPECT_TRUE(std::ranges::any_of(index, has_stem) || std::ranges::any_of(word.clues, explains))
      << "no entry of the index holds its stem";
}

/// A test for each shipped title, by its rank.
class ShippedStory : public ::testing::TestWithParam<int> {
 protected:
  // Members are initialised in the order declared, and that order matters: the classroom is read
  // from the folder, the title refers into the classroom, and the story is loaded by the title's
  // file name. The trace adds that name to the messages of a failing test.
  ClassFolder folder_{"vunkprog"};
  const Classroom classroom_ = LoadClassroom(folder_.Files());
  const Title& title_ = classroom_.titles.at(GetParam());
  const ::testing::ScopedTrace trace_{__FILE__, __LINE__, title_.story_file};
  const Story story_ = LoadText(folder_.Files(), title_.story_file);
};

// Called while the tests are being registered, before a fixture exists, so it opens the shipped
// folder itself. A title added to the files gets its tests without a change here.
int ShippedTitleCount() {
  Folder files(ShippedFolder() / "vunkprog");
  return Count(LoadClassroom(files).titles);
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedStory, ::testing::Range(0, ShippedTitleCount()));

TEST_P(ShippedStory, SuitsItsLevelAndFitsTheScreen) {
  const bool first_level = GetParam() < kTitlesPerLevel;
  const int lines = Count(story_.lines);
  EXPECT_TRUE(first_level ? lines == 3 || lines == 4 : lines >= 6) << lines << " lines";
  EXPECT_GE(Count(story_.words), first_level ? 6 : 14);
  ExpectWellWritten(title_.text);
  EXPECT_LE(Length(title_.text), first_level ? 20 : 17);
  ExpectFramed(story_.caption, kLongestCaption);
  for (const std::string& line : story_.lines) ExpectFramed(line, kLongestLine);

  // The picture's corner also serves as its size, since the picture starts at (0, 0).
  const auto [width, height] = story_.picture_corner;
  const std::optional<Patch> picture = DecodePicture(folder_.Files().ReadBytes(story_.picture_file));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, width);
  // The height follows from the pixel count: 117600 pixels in rows of 420 make 280.
  EXPECT_EQ(Count(picture->pixels) / picture->width, height);
  EXPECT_LE(width, kLargestPicture.x);
  EXPECT_LE(height, kLargestPicture.y);
  // Compares the picture's top edge on the playing screen with the foot of the text. A line takes
  // two rows, 32 pixels in all, so 4 lines reach down to 144.
  EXPECT_GT(kPictureBottom - height, 32 * lines + 16) << "the picture runs into the text";
}

TEST_P(ShippedStory, HasSoundWordsCluesAndIndex) {
  // What a prudent pupil would spend: one look at the index and the cheapest clue for each word.
  int careful_spending = kIndexPrice;
  for (const HiddenWord& word : story_.words) {
    SCOPED_TRACE(ToUtf8(word.text));
    ExpectInItsHole(word, story_.lines[word.hole.line]);
    ExpectDiagnosable(word);
    ExpectGoodClues(word);
    ExpectInIndex(word, story_.index);
    careful_spending += word.clues.front().price;
  }
  const auto place = [](const HiddenWord& word) { return std::pair(word.hole.line, word.hole.col); };
  // Ordered by line, then by column. The test that plays the story relies on it when it goes from
  // word to word with Right alone.
  EXPECT_TRUE(std::ranges::is_sorted(story_.words, {}, place));

  const std::vector<std::string>& index = story_.index;
  EXPECT_GE(Count(index), 2 * Count(story_.words));
  EXPECT_LE(LongestLength(index), kLongestWord);
  EXPECT_EQ(std::set(index.begin(), index.end()).size(), index.size());
  const auto misplaced = std::ranges::is_sorted_until(index, {}, Folded);
  // The message is built only on failure, so the end iterator is never dereferenced.
  EXPECT_TRUE(misplaced == index.end()) << ToUtf8(*misplaced) << " is out of order";

  // Text 0 is both the one played and one already done, which gives the reduced value of a replay.
  // Even that has to exceed twice the careful spending.
  const Game replay({.name = "LEA", .done = {0}}, 0, story_, classroom_.settings.value_multiplier);
  EXPECT_GT(replay.Value(), 2 * careful_spending) << "the index and each cheapest clue leave no profit";
}

TEST_P(ShippedStory, IsPlayedToItsEndWithEveryClue) {
  // Plenty of points, as this pupil buys all the clues of the text.
  folder_.Write("felev.vnk", "1\nLEA\n9000\n\"\"\n");
  Player player(InitProgram, folder_.Path());
  player.Enter();
  player.Enter("lea");
  for (int text = 0; text < GetParam(); ++text) player.Press(Key::Down);
  player.Enter();
  EXPECT_TRUE(ShowsAt(player, {20, 1}, story_.caption));
  player.Press(Key::Space);

  for (const HiddenWord& word : story_.words) {
    // Compared by address: the first hole is already selected when the text opens.
    if (&word != &story_.words.front()) player.Press(Key::Right);
    player.Press({Key::Enter, Key::Home});
    for (const Clue& clue : word.clues) {
      // Enter buys the clue and Down moves to the next, leaving the text just bought in the
      // dialog.
      player.Press({Key::Enter, Key::Down});
      EXPECT_EQ(ToUtf8(Dialog(player)), ToUtf8(clue.text));
    }
    // The leading \"e\" picks the menu's entry for writing the word; the rest is the answer.
    player.Enter("e" + word.text);
  }
  for (int line = 0; line < Count(story_.lines); ++line) {
    EXPECT_TRUE(ShowsAt(player, {2 * line + 2, 1}, story_.lines[line]));
  }
  EXPECT_EQ(LoadPupilList(folder_.Files()).at(0).done, std::vector{GetParam()});
  EXPECT_TRUE(RanCleanly(player));
}

TEST(Content, EveryFileAndEveryKindOfClueIsUsedAndTheClassIsEmpty) {
  ClassFolder folder("vunkprog");
  const std::vector<Title> titles = LoadClassroom(folder.Files()).titles;
  EXPECT_EQ(Count(titles), 30);
  std::set<std::string> texts;
  std::set<std::string> files = {"felev.vnk", "systeme.vnk", "titres.vnk"};
  std::set<std::string_view> kinds;
  for (const auto& [text, file] : titles) {
    const Story story = LoadText(folder.Files(), file);
    EXPECT_TRUE(texts.insert(text).second) << ToUtf8(text) << " is there twice";
    EXPECT_TRUE(files.insert(file).second && files.insert(story.picture_file).second) << file << " is not its own";
    for (const HiddenWord& word : story.words) {
      for (const Clue& clue : word.clues) kinds.insert(clue.kind.code);
    }
  }
  const std::vector<std::string> shipped = folder.Files().List();
  // Equality works both ways: a file that no title uses fails here, and so does a missing one. The
  // insertions above have already refused a story or picture shared by two titles.
  EXPECT_EQ(std::set(shipped.begin(), shipped.end()), files);
  EXPECT_EQ(kinds.size(), kClueKinds.size());
  EXPECT_TRUE(LoadPupilList(folder.Files()).empty());
}

}  // namespace
}  // namespace preau::storyindex
