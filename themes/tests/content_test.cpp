// What the shipped files must be like, beyond what their readers check.
#include <algorithm>
#include <map>
#include <set>

#include "themes/catalogue.h"
#include "themes/steps/run.h"
#include "themes/tests/classroom_fixture.h"

namespace preau::themes {
namespace {

using Texts = std::vector<std::string>;

bool IsLetter(char c) { return IsSmallLetter(c) || IsCapital(c); }
bool IsSmallWord(const std::string& word) { return std::ranges::all_of(word, IsSmallLetter); }

// Works on members as well as on whole elements, since std::invoke accepts a pointer to member.
// Comparing the result with Count shows duplicates: three words of which two are alike give 2.
template <typename List, typename Projection = std::identity>
int CountDistinct(const List& list, Projection of = {}) {
  std::set<std::remove_cvref_t<std::invoke_result_t<Projection, decltype(list.front())>>> seen;
  for (const auto& element : list) seen.insert(std::invoke(of, element));
  return Count(seen);
}

// Spaces around the text count towards its length but are trimmed before the search for slips, so
// an indented row does not fail for a double space at its start.
void ExpectLine(const std::string& text, int longest) {
  SCOPED_TRACE(ToUtf8(text));
  EXPECT_FALSE(Trimmed(text).empty());
  EXPECT_LE(Length(text), longest);
  for (const char* const slip : {"  ", " ,", " .", "' "}) EXPECT_FALSE(Contains(Trimmed(text), slip)) << slip;
}

// The first and the last column stay blank: no word is cut, nor covered by a frame.
void ExpectLaidOut(const std::string& text, int most_rows) {
  SCOPED_TRACE(ToUtf8(text));
  EXPECT_LE(Count(RowsOf(text)), most_rows);
  for (const std::string& row : RowsOf(text)) {
    ExpectLine(TrimmedRight(row), kScreenColumns - 1);
    EXPECT_TRUE(row.starts_with(' '));
    // The added blank keeps front() defined on a row that holds nothing but blanks.
    EXPECT_FALSE(Contains("?!:;»"_cp, (Trimmed(row) + ' ').front())) << "a row starts with a mark";
  }
}

// A word may be followed by the rest of its plural, but does not start inside another.
void ExpectStandsAt(const Texts& rows, Cell at, const std::string& word) {
  SCOPED_TRACE(ToUtf8(word));
  ASSERT_TRUE(at.row >= 1 && at.row <= Count(rows) && at.col <= Length(rows[at.row - 1]));
  const std::string& row = rows[at.row - 1];
  EXPECT_EQ(ToUtf8(row.substr(at.col - 1, word.size())), ToUtf8(word));
  // Cells count from 1, so the text of column 5 starts at index 4 and the character before it is
  // at index 3. In column 1 nothing comes before.
  EXPECT_FALSE(at.col > 1 && IsLetter(row[at.col - 2]));
}

void ExpectGap(const std::string& text, Cell at, const std::string& gap) {
  SCOPED_TRACE(ToUtf8(text));
  ExpectStandsAt(RowsOf(text), at, gap);
  // Equal counts mean that the sentence has no other underscore than those of its gap.
  EXPECT_EQ(std::ranges::count(text, '_'), std::ranges::count(gap, '_'));
}

class ShippedTheme : public InClass, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { theme_ = LoadTheme(folder_.Files(), GetParam()); }

  /// Follows every link from a box, and gives back how many levels lie under it.
  int Explore(const Walk& walk, std::set<std::string>& reached) {
    const Word& word = walk.Current();
    reached.insert(word.text);
    // A box with links needs a row for each of them and two more: ending on row 10 with 3 links,
    // it needs the rows down to 15.
    const int last_row = walk.Box().bottom + (word.links.empty() ? 0 : 2 + Count(word.links));
    EXPECT_LE(last_row, kLastStepRow) << ToUtf8(word.text);
    // Boxes stand lower at each level, so this also ends the recursion when links go round in a
    // circle.
    if (last_row > kLastStepRow) return 0;
    int depth = 0;
    for (const Link& link : word.links) {
      // Each link is followed on a copy, so that the next one starts from this box again.
      Walk deeper = walk;
      deeper.Follow(link);
      depth = std::max(depth, 1 + Explore(deeper, reached));
    }
    return depth;
  }

  Theme theme_;
};

TEST_P(ShippedTheme, HasItsWordsExplainedAndLinked) {
  EXPECT_GE(Count(theme_.words), 8);
  // An explanation may hold kAbsurdWord instead of the number of a word, so real numbers must stay
  // below it.
  EXPECT_LT(Count(theme_.words), kAbsurdWord);
  EXPECT_EQ(CountDistinct(theme_.words, &Word::text), Count(theme_.words));
  for (int number = 1; const Word& word : theme_.words) {
    ExpectLine(word.text, 34);
    // The help of step 5 has three rows.
    ExpectLaidOut(word.explanation, std::min(word.height + 1, 3));
    for (const Link& link : word.links) {
      const Word& linked = theme_.WordAt(link.word);
      ExpectStandsAt(RowsOf(word.explanation), {link.row, link.col}, linked.text);
      // The words « Explication de » would need « d' » before a vowel.
      EXPECT_FALSE(Contains("aeiouéèêâîôAEIOU"_cp, linked.text.front()))
          << "Explication de " << ToUtf8(linked.text);
      // A word has one parent, so a word linked from two others would fail here.
      EXPECT_EQ(linked.parent, number) << ToUtf8(linked.text) << " must lead back to " << ToUtf8(word.text);
    }
    ++number;
  }
}

TEST_P(ShippedTheme, HasPassagesThatLeadToEveryWord) {
  EXPECT_GE(Count(theme_.passages), 5);
  EXPECT_GE(CountDistinct(theme_.passages, &Passage::right), 3) << "the right answer must move about";
  std::set<std::string> reached;
  int depth = 0;
  for (const Passage& passage : theme_.passages) {
    SCOPED_TRACE(ToUtf8(passage.question));
    ExpectLaidOut(passage.text, passage.rows);
    ExpectLine(passage.question, 78);
    for (const std::string& answer : passage.answers) ExpectLine(answer, 76);
    EXPECT_GE(Count(passage.answers), 3);
    EXPECT_EQ(CountDistinct(passage.answers), Count(passage.answers));
    // Menu row 12 with 4 answers gives 16 and passes; a fifth answer fails.
    EXPECT_LT(passage.MenuRow() + Count(passage.answers), 17) << "the advice starts on row 17";
    ASSERT_NE(passage.first_word, kNoWord);
    EXPECT_EQ(theme_.WordAt(passage.first_word).parent, kNoWord);
    depth = std::max(depth, Explore(Walk(theme_, passage), reached));
  }
  // A word without links has depth 0, so 2 means that from the first word of some passage two
  // links can be followed in a row.
  EXPECT_GE(depth, 2);
  // Words are collected by their text, which another test keeps distinct, so equal counts mean
  // that no word is out of reach.
  EXPECT_EQ(Count(reached), Count(theme_.words));
}

TEST_P(ShippedTheme, HasGapsThatFitTheirWords) {
  const auto& [words, sentences] = theme_.missing_words;
  EXPECT_LE(Count(words), 12);
  EXPECT_EQ(CountDistinct(words, &ProposedWord::text), Count(words));
  EXPECT_GE(CountDistinct(sentences, &GappedSentence::right), 6);
  for (const ProposedWord& word : words) {
    ExpectLine(word.text, 33);
    EXPECT_NE(word.explanation, kNoWord);
  }
  for (const GappedSentence& sentence : sentences) {
    const ProposedWord& right = words[sentence.right - 1];
    ExpectLaidOut(sentence.text, 2);
    ExpectGap(sentence.text, sentence.gap, Repeat('_', Length(right.text)));
    // A word proposed in vain may point to kAbsurdWord, but one that fills a gap needs another
    // explanation.
    EXPECT_NE(right.explanation, kAbsurdWord);
  }

  EXPECT_GE(CountDistinct(theme_.spellings, &Spelling::word), 6);
  for (const auto& [sentence, word, second_letter, explanation] : theme_.spellings) {
    ExpectLaidOut(sentence, 3);
    // The first letter is given: MOTEUR must show as an M and 5 underscores, starting one column
    // to the left of second_letter.
    ExpectGap(sentence, second_letter.Right(-1), Left(word, 1) + Repeat('_', Length(word) - 1));
    EXPECT_TRUE(Length(word) >= 3 && std::ranges::all_of(word, IsCapital)) << ToUtf8(word) << ": only A to Z";
    EXPECT_NE(explanation, kNoWord);
  }
}

TEST_P(ShippedTheme, HasOneCueToAWord) {
  const auto& [words, cues] = theme_.associations;
  EXPECT_LE(Count(words), 11);
  EXPECT_EQ(CountDistinct(words), Count(words));
  EXPECT_GE(Count(cues), 6);
  EXPECT_EQ(CountDistinct(cues, &Cue::right), Count(cues));
  for (const Cue& cue : cues) {
    // Once found, the cue is written beside its word, inside the frame.
    ExpectLine(cue.text, 34 - Length(words[cue.right - 1]));
    ExpectLaidOut(" " + cue.hint, 3);
  }
}

TEST_P(ShippedTheme, HasCutSentencesWithUselessGroups) {
  EXPECT_GE(Count(theme_.cut_sentences), 3);
  for (const auto& [groups, explanation, needed] : theme_.cut_sentences) {
    SCOPED_TRACE(ToUtf8(groups.front().text));
    std::vector<int> places;
    for (const Group& group : groups) {
      ExpectLine(group.text, 44);
      // Places outside 1 to needed belong to the useless groups. With 3 needed, places 2, 0, 3, 1
      // leave 2, 3, 1: three of them, not in order, and one group to spare.
      if (group.place >= 1 && group.place <= needed) places.push_back(group.place);
    }
    EXPECT_GE(needed, 3);
    EXPECT_EQ(Count(places), needed);
    EXPECT_FALSE(std::ranges::is_sorted(places));
    EXPECT_GT(Count(groups), needed);
    EXPECT_LE(Count(groups), 10);
    EXPECT_EQ(CountDistinct(groups, &Group::text), Count(groups));
    EXPECT_NE(explanation, kNoWord);
  }
}

TEST_P(ShippedTheme, HasPairsOfEveryRelation) {
  EXPECT_GE(Count(theme_.pairs), 6);
  EXPECT_EQ(CountDistinct(theme_.pairs, &WordPair::relation), 4);
  for (const WordPair& pair : theme_.pairs) {
    ExpectLine(pair.first, 15);
    ExpectLine(pair.second, 15);
    EXPECT_FALSE(pair.lines.empty() || pair.marks.empty()) << ToUtf8(pair.first);
    for (const std::string& line : pair.lines) ExpectLine(line, 78);
    for (const auto& [text, at] : pair.marks) ExpectStandsAt(pair.lines, at, text);
  }
}

TEST_P(ShippedTheme, HasALineWhereEachWordShowsOnce) {
  const Texts& words = theme_.line_words;
  EXPECT_LE(Count(words), 11) << "a twelfth word would share its row with the way out";
  EXPECT_EQ(CountDistinct(words), Count(words));
  for (const std::string& word : words) {
    EXPECT_TRUE(IsSmallWord(word) && Length(word) <= 21) << ToUtf8(word);
    for (const std::string& left : words) {
      for (const std::string& right : words) {
        // A word must not appear across the join of two others, as sel would in repas followed by
        // elan. GoodPupil::AskedPosition relies on this, since it takes the first place where a
        // word is found.
        EXPECT_FALSE(word != left && word != right && Contains(left + right, word)) << ToUtf8(left + right);
      }
    }
  }
}

TEST_P(ShippedTheme, HasAGridThatCanBeTyped) {
  EXPECT_GE(Count(theme_.grid), 6);
  EXPECT_EQ(CountDistinct(theme_.grid, &GridWord::text), Count(theme_.grid));
  for (const auto& [text, hint] : theme_.grid) {
    // Letters stand two columns apart, so a word of 5 leaves 41 characters for its hint and a word
    // of 8 leaves 35.
    EXPECT_TRUE(IsSmallWord(text) && Length(text) >= 5) << ToUtf8(text);
    // The hints stop short of the question's frame.
    ExpectLine(hint, 51 - 2 * Length(text));
  }
}

TEST_P(ShippedTheme, IsPlayedToItsEndWithoutAnError) {
  Player& player = Open(GetParam());
  for (const Word& word : theme_.words) EXPECT_TRUE(Shows(player, "│   "_cp + word.text + " "));
  player.Enter();
  GoodPupil(player, theme_).Play(1, kStepCount);
  EXPECT_TRUE(Shows(player, " EXCELLENT, tu n'as fait aucune erreur"));
  EXPECT_EQ(Stored(GetParam()), ThemeStatus::Passed);
  EXPECT_TRUE(RanCleanly(player));
}

// Range leaves out its end, hence the + 1. GoogleTest wants distinct names made of letters, digits
// and underscores, so the file names of the catalogue must be such.
INSTANTIATE_TEST_SUITE_P(Content, ShippedTheme, ::testing::Range(1, kThemeCount + 1),
                         [](const auto& theme) { return EntryOf(theme.param).file; });

// Guessing the first or the last answer must pay no better than any other.
TEST(Content, RightAnswersStandInEveryPlaceAlike) {
  ClassFolder folder("bruzprog");
  std::map<int, std::vector<int>> rights_by_count;
  for (int number = 1; number <= kThemeCount; ++number) {
    for (const Passage& passage : LoadTheme(folder.Files(), number).passages) {
      // Places are compared only among passages with as many answers. Eight passages of 3 answers
      // may split 3, 3, 2 but not 4, 2, 2.
      std::vector<int>& rights = rights_by_count[Count(passage.answers)];
      rights.resize(Count(passage.answers));
      ++rights[passage.right - 1];
    }
  }
  for (const auto& [count, rights] : rights_by_count) {
    EXPECT_LE(std::ranges::max(rights) - std::ranges::min(rights), 1) << "with" << SignedNumber(count) << "answers";
  }
}

TEST(Content, TheClassIsEmptyAndEveryOtherFileIsATheme) {
  ClassFolder folder("bruzprog");
  EXPECT_TRUE(LoadClassroom(folder.Files()).pupils.empty());
  Texts others = folder.Files().List();
  // Files of the catalogue are dropped where found, so an absent theme goes unnoticed here, while
  // a stray file does not.
  for (const CatalogueEntry& entry : kCatalogue) std::erase(others, entry.file);
  EXPECT_EQ(others, (Texts{"feleves.brz", "systeme.brz"}));
}

}  // namespace
}  // namespace preau::themes
