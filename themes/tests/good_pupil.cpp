/*
 * Plays the steps of a theme by key presses, taking the answers from the loaded theme and checking
 * the screens on the way. Each step's method begins on the first screen of its step and must also
 * press the keys that leave its last one, because Play goes straight on to the question between
 * two steps. In steps 7 and 8 the theme alone is not enough, so the answer is worked out from the
 * rows on show.
 */
#include "themes/tests/good_pupil.h"

#include <algorithm>

namespace preau::themes {

std::vector<std::string> RowsOf(std::string_view text) {
  std::vector<std::string> rows;
  for (int at = 0; at < Length(text); at += kScreenColumns) rows.emplace_back(text.substr(at, kScreenColumns));
  return rows;
}

void GoodPupil::Play(int first, int last) {
  constexpr std::array kSteps = {&GoodPupil::Meanings,     &GoodPupil::MissingWords, &GoodPupil::Spellings,
                                 &GoodPupil::Associations, &GoodPupil::CutSentences, &GoodPupil::Pairs,
                                 &GoodPupil::Positions,    &GoodPupil::Grid};
  for (int step = first; step <= last; ++step) {
    (this->*kSteps.at(step - 1))();
    // Only the steps before the last are followed by the question whether to continue.
    if (step == kStepCount) return;
    ASSERT_TRUE(ShowsAt(player_, {7, 5}, " Tu veux continuer ")) << "after step " << step;
    ASSERT_TRUE(ShowsAt(player_, {24, 1}, "   à    refaire"_cp)) << "after step " << step;
    player_.Enter();
  }
}

// Item 0 is typed as a. Right answers are numbered from 1, so the first of them is b.
void GoodPupil::Choose(int item) { player_.Enter(std::string{static_cast<char>('a' + item)}); }

int GoodPupil::AskedPosition() const {
  const std::string asked = Split(Split(player_.Row(2)).back(), '?').front();
  const std::string line = player_.Row(7);
  // A word left out of the line gives npos, which is greater than any position, so it is not
  // counted. Three words before the asked one give 4.
  const auto comes_before = [&](const std::string& word) { return line.find(word) < line.find(asked); };
  return 1 + static_cast<int>(std::ranges::count_if(theme_.line_words, comes_before));
}

char GoodPupil::AskedLetter(int word) const {
  // Word 3 is on row 6, and its letters stand two columns apart: the block at index 6 or 7 means
  // letter 3, counted from 0.
  return theme_.grid.at(word - 1).text.at(player_.Row(2 * word).find(U'█'_cp) / 2);
}

// The text is whole once the links and the frame are drawn over it.
void GoodPupil::ExpectBox(const Word& word, int top) {
  for (int row = top; const std::string& text : RowsOf(word.explanation)) {
    // The frame covers the first and last columns, so the comparison starts in column 2 and leaves
    // out two characters.
    EXPECT_TRUE(ShowsAt(player_, {++row, 2}, Padded(text, kScreenColumns).substr(1, kScreenColumns - 2)));
  }
  for (const Link& link : word.links) EXPECT_EQ(player_.InkAt({top + link.row, link.col}), Ink{kYellow});
  EXPECT_TRUE(ShowsAt(player_, {top + word.height + 2, 1}, "└"_cp));
  EXPECT_TRUE(ShowsAt(player_, {24, 1}, "   à    refaire"_cp));
}

void GoodPupil::ReadExplanation(const Word& word, int top) {
  ASSERT_LT(top, kScreenRows) << "the links go round in a circle";
  ExpectBox(word, top);
  for (int item = 1; const Link& link : word.links) {
    Choose(item++);
    // The next box starts on the row where this one ends: top 5 and height 3 give 10.
    ReadExplanation(theme_.WordAt(link.word), top + word.height + 2);
    ExpectBox(word, top);
  }
  player_.Enter();
}

void GoodPupil::Meanings() {
  for (const Passage& passage : theme_.passages) {
    EXPECT_TRUE(Shows(player_, passage.question));
    Choose(passage.right);
    if (passage.first_word != kNoWord) ReadExplanation(theme_.WordAt(passage.first_word), passage.rows + 2);
  }
}

void GoodPupil::MissingWords() {
  const auto& [words, sentences] = theme_.missing_words;
  for (const GappedSentence& sentence : sentences) {
    Choose(sentence.right);
    EXPECT_TRUE(ShowsAt(player_, sentence.gap.Down(Count(words) + 4), words[sentence.right - 1].text));
    EXPECT_FALSE(Shows(player_, "_"));
    // No key is sent here: the next sentence comes with time.
    player_.Wait(1.1s);
  }
  player_.Enter();
}

void GoodPupil::Spellings() {
  for (const Spelling& spelling : theme_.spellings) {
    player_.Type(spelling.word.substr(1));
    EXPECT_TRUE(player_.Glimpsed(spelling.word)) << spelling.word;
  }
}

void GoodPupil::Associations() {
  const auto& [words, cues] = theme_.associations;
  for (const Cue& cue : cues) {
    EXPECT_TRUE(Shows(player_, cue.text + " ?"));
    Choose(cue.right);
  }
  for (const Cue& cue : cues) EXPECT_TRUE(Shows(player_, words[cue.right - 1] + " → "_cp + cue.text));
  player_.Enter();
}

void GoodPupil::CutSentences() {
  player_.Enter();
  for (const CutSentence& sentence : theme_.cut_sentences) {
    std::vector<std::string> placed;
    for (int place = 1; place <= sentence.needed; ++place) {
      const auto group = std::ranges::find(sentence.groups, place, &Group::place);
      Choose(static_cast<int>(group - sentence.groups.begin()) + 1);
      placed.push_back(group->text);
    }
    // Compared word by word, because the sentence may break at any blank over the three rows.
    EXPECT_EQ(Split(player_.Row(15) + " " + player_.Row(16) + " " + player_.Row(17)), Split(Joined(placed)));
    // Item 0 declares the sentence finished.
    Choose(0);
  }
}

void GoodPupil::Pairs() {
  player_.Enter();
  for (const WordPair& pair : theme_.pairs) {
    EXPECT_TRUE(ShowsAt(player_, {7, 10}, pair.second));
    Choose(static_cast<int>(pair.relation));
  }
}

void GoodPupil::Positions() {
  player_.Enter();
  for (int turn = 1; turn <= kLineTurns; ++turn) {
    player_.Enter(std::to_string(AskedPosition()));
    // The number was confirmed by the Enter before; this one passes the corrected line.
    player_.Enter();
  }
}

void GoodPupil::Grid() {
  player_.Enter();
  for (int word = 1; word <= Count(theme_.grid); ++word) player_.Press(KeyOf(AskedLetter(word)));
  for (const GridWord& word : theme_.grid) EXPECT_TRUE(Shows(player_, "<--" + word.hint));
  player_.Enter();
}

}  // namespace preau::themes
