// Every shipped text: what it must be like, and a pupil who plays it to each of its endings.
#include <algorithm>
#include <set>

#include "reconstitution/pupil_list.h"
#include "reconstitution/tests/classroom_fixture.h"

namespace preau::reconstitution {
namespace {

// The number of parameters is fixed here; the last test of this file fails if the shipped titles
// are more or fewer.
constexpr int kShippedTexts = 20;
// Counted along one path: a text with a fork needs twelve questions on the way to each ending, not
// twelve over its branches together.
constexpr int kFewestChoices = 12;
// The microbe leaves less than a third of a line: a shorter one would often vanish.
constexpr int kShortestLine = 30;

std::vector<Title> TitlesOf(Folder& files) {
  Classroom classroom;
  LoadClassroom(files, classroom);
  return classroom.titles;
}

/// The elements that a pupil meets on the way to an ending, the fork included.
std::vector<Element> PathTo(const Story& story, int ending) {
  if (story.endings.empty()) return story.elements;
  const auto begin = story.elements.begin();
  // The common part takes indexes 0 to `common_count` - 1 and the fork the next one, hence the +
  // 1: with two common elements, the path starts with elements 0, 1 and 2.
  std::vector<Element> path(begin, begin + story.common_count + 1);
  const auto [first, end] = story.endings[ending].elements;
  path.insert(path.end(), begin + first, begin + end);
  return path;
}

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// Takes a text in the program's code page and turns it into UTF-8 for the messages. Guillemets are
// counted, not matched in order.
void ExpectWellWritten(const std::string& text) {
  SCOPED_TRACE(ToUtf8(text));
  for (const char* const slip : {"  ", " ,", " .", "' "}) EXPECT_FALSE(Contains(text, slip)) << slip;
  EXPECT_EQ(std::ranges::count(text, U'«'_cp), std::ranges::count(text, U'»'_cp));
  EXPECT_TRUE(!text.empty() && Contains(".!?»"_cp, text.back()));
}

void ExpectSound(const Element& question) {
  SCOPED_TRACE(ToUtf8(Joined(question.alternatives, " / ")));
  EXPECT_EQ(std::set(question.alternatives.begin(), question.alternatives.end()).size(),
            question.alternatives.size());
  // As many different explanations as alternatives. The right alternative's own entry counts among
  // them, so no more than one can be empty.
  EXPECT_EQ(std::set(question.explanations.begin(), question.explanations.end()).size(),
            question.alternatives.size());
  for (int i = 0; i < Count(question.alternatives); ++i) {
    if (i != question.right) ExpectWellWritten(Joined(Split(Joined(question.explanations[i]))));
  }
}

class ShippedText : public InClass, public ::testing::WithParamInterface<int> {
 protected:
  // Gives the right answers along `path`, then compares the screen with the pieces it should hold.
  // An element that is neither question nor fork needs no key. Blanks are dropped from both sides,
  // since the places on the screen add some; a letter that is missing then means that one piece
  // was printed over another.
  static void Rebuild(Player& player, const std::vector<Element>& path, int ending) {
    std::string told;
    for (const Element& element : path) {
      if (element.IsFork()) {
        player.Type(std::to_string(ending + 1));
        continue;
      }
      if (element.IsQuestion()) Pick(player, element.right);
      told += element.alternatives[element.right];
    }
    EXPECT_EQ(ToUtf8(WithoutBlanks(Joined(StoryRows(player)))), ToUtf8(WithoutBlanks(told))) << "pieces overlap";
  }

  static void ExpectReadable(const std::vector<std::string>& rows) {
    std::vector<std::string> lines;
    for (const std::string& row : rows) {
      lines.push_back(Trimmed(row));
      EXPECT_GE(Length(lines.back()), kShortestLine) << ToUtf8(row);
      EXPECT_FALSE(Contains(",.:;!?»"_cp, lines.back().front())) << ToUtf8(row);
    }
    ExpectWellWritten(Joined(lines));
    // BeatTheMicrobe finds a row by its text: with two equal rows it would pick the first place
    // for both.
    EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size());
  }

  /// Each row of the story must be asked, and once only.
  static void BeatTheMicrobe(Player& player, const std::vector<std::string>& rows) {
    // Row 21 shows the row being asked, and the menu offers the places in the order of the story,
    // so the index found in `rows` is the item to pick.
    for (int placed = 0; placed < Count(rows); ++placed) {
      const auto asked = std::ranges::find(rows, player.Row(21));
      ASSERT_NE(asked, rows.end()) << player.ScreenText();
      Pick(player, static_cast<int>(asked - rows.begin()));
    }
    EXPECT_TRUE(Shows(player, "B   R   A   V   O"));
    EXPECT_EQ(StoryRows(player), rows);
  }

  // Members are built in the order of their declaration: `story_` reads `title_.key`, so `title_`
  // must stay first.
  Title title_ = TitlesOf(folder_.Files()).at(GetParam());
  Story story_ = LoadStory(folder_.Files(), GetParam(), title_.key);
};

TEST_P(ShippedText, IsSound) {
  // `name` stops at a comma and `whole_line` does not, so equality rules out a comma in a shipped
  // title.
  EXPECT_EQ(title_.name, title_.whole_line);
  EXPECT_LE(Length(title_.name), 30);
  EXPECT_EQ(title_.name.ends_with('*'), story_.endings.size() > 1);
  ExpectWellWritten(Joined(Split(Joined(story_.indications))));

  // The right answers must fall in at least three places of the menu, so that one place picked
  // again and again does not win.
  std::set<int> right_places;
  for (const Element& element : story_.elements) {
    if (!element.IsQuestion()) continue;
    ExpectSound(element);
    right_places.insert(element.right);
  }
  EXPECT_GE(right_places.size(), 3U);
}

TEST_P(ShippedText, PlaysToEveryEndingAndThroughTheMicrobeGame) {
  // A text without endings is still played once, hence the 1.
  for (int ending = 0; ending < std::max(Count(story_.endings), 1); ++ending) {
    const std::vector<Element> path = PathTo(story_, ending);
    EXPECT_GE(std::ranges::count_if(path, &Element::IsQuestion), kFewestChoices);
    folder_.Write("feleves.plv", "LEA\nA\n");
    Player& player = Start({.keeps_glimpses = false});
    LogIn(player);
    Pick(player, GetParam());
    player.Press(Key::Space);
    if (story_.shown_first) player.Press(Key::Space);

    Rebuild(player, path, ending);
    const std::vector<std::string> rows = StoryRows(player);
    ExpectReadable(rows);
    player.Press(Key::Space);
    EXPECT_TRUE(ShowsAt(player, {23, 21}, "EXCELLENT"));
    player.Press({Key::Space, Key::Space});
    BeatTheMicrobe(player, rows);
    // Index 3 gives « AAAD »: A up to the text just played, then D. The microbe game, played in
    // between, leaves the D as it is.
    EXPECT_EQ(folder_.Read("feleves.plv"), "LEA\n" + Repeat('A', GetParam()) + "D\n");
    EXPECT_TRUE(RanCleanly(player));
  }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedText, ::testing::Range(0, kShippedTexts));

TEST(Content, EveryTextIsListedAndTheClassIsEmpty) {
  ClassFolder folder("plovprog");
  const std::vector<Title> titles = TitlesOf(folder.Files());
  ASSERT_EQ(Count(titles), kShippedTexts) << "the tests above must cover them all";
  // Two lines per title, the last one ended too: a stray line at the end would show here.
  EXPECT_EQ(std::ranges::count(folder.Read("titres.plv"), '\n'), 2 * kShippedTexts);
  EXPECT_EQ(folder.Files().List("module*").back(), ModuleFile(kShippedTexts - 1));
  EXPECT_GE(std::ranges::count_if(titles, [](const Title& title) { return title.name.ends_with('*'); }), 5);
  EXPECT_TRUE(LoadPupilList(folder.Files()).pupils.empty());
}

}  // namespace

}  // namespace preau::reconstitution
