/*
 * Checks the rules beneath the exercises by calling them directly, without a screen or a player.
 * The expected values are written out by hand from small sentences, so a change to a level's rule
 * shows up as a changed list. Where chance plays a part, the tests ask only for what must hold
 * whatever is drawn. The layout tests matter beyond their own rules, since GoodPupil uses the same
 * two functions to line up a known sentence with the screen.
 */
#include "reading/exercises/rules.h"

#include <algorithm>
#include <set>

#include "reading/assessment.h"
#include "reading/draft.h"
#include "reading/exercises/sentence_set.h"
#include "toolkit/testing/expect.h"

namespace preau::reading {
namespace {

// With a width of 10, "le chat" is filled up to 10 because "mange." does not fit after it. "le
// chat va" is exactly 10 long, so the next word follows with no blank at all. "dit :" moves down
// whole, although "dit" alone would have fitted.
TEST(Layout, LinesNeverPartAWordFromItsPunctuation) {
  const struct {
    const char* sentence;
    const char* padded;
  } cases[] = {
      {"le chat mange.", "le chat   mange."},      {"le chat va au lit.", "le chat vaau lit."},
      {"le chat va, oui.", "le chat   va, oui."},  {"Le roi dit : non.", "Le roi    dit : non."},
      {"un porte-clef.", "un        porte-clef."},
  };
  for (const auto& [sentence, padded] : cases) EXPECT_EQ(PASCOUPE(sentence, 10), padded);
}

TEST(Layout, WordsAreTheSameAtEveryWidth) {
  const std::string sentence = "Viens, Paul ! Il y a du vent : on part ?";
  // The colon stays with its word, as "vent :", while the exclamation and question marks that
  // follow a blank are left out.
  const Words expected{"Viens,", "Paul", "Il", "y", "a", "du", "vent :", "on", "part"};
  for (int width = 7; width <= 41; ++width) {
    const std::string padded = PASCOUPE(sentence, width);
    const std::vector<Word> words = REPERMO2(padded, width);
    EXPECT_EQ(TextsOf(words), expected) << width;
    // A position is an offset into the padded text, not into the sentence, so it must still point
    // at the word after the padding.
    for (const Word& word : words) EXPECT_EQ(padded.substr(word.position, word.text.size()), word.text);
  }
}

TEST(Rules, CutASentenceAsTheLevelSays) {
  // Has a comma, a final full stop and one word far longer than the others, so grouping and
  // stripping both show.
  const Words words = WordsOf("Ce soir, le vieux hibou surveille extraordinairement bien la forêt."_cp);
  EXPECT_EQ(Groups(words, 1), words);
  // Short words are joined while a long one stands alone, and the sentence keeps its order and its
  // marks. Clues, by contrast, come in an order of their own and without marks.
  EXPECT_EQ(Groups(words, 4),
            (Words{"Ce soir, le", "vieux hibou", "surveille", "extraordinairement", "bien la", "forêt."_cp}));
  EXPECT_EQ(Clues(words, 6), (Words{"surveille", "forêt"_cp, "soir"}));
  EXPECT_EQ(Pieces(words, 7).front(), (Words{"Ce", "soir,"}));
  EXPECT_EQ(Pieces(words, 7).back(), (Words{"bien", "la", "forêt."_cp}));

  const std::vector<Word> placed = REPERMO2(Joined(words), 80);
  // A low level hides short words and a high one hides more and longer words. The first word and
  // the very long one stay visible at both.
  EXPECT_EQ(TextsOf(ErasedWords(placed, 1)), (Words{"le", "bien", "la"}));
  EXPECT_EQ(TextsOf(ErasedWords(placed, 9)), (Words{"soir", "vieux", "hibou", "surveille", "bien", "forêt"_cp}));
}

TEST(Rules, TakeWhatAPoorSentenceOrBankHas) {
  Random random;
  // The bank holds only the answer itself, which must not be offered as a wrong choice, so the
  // list has a single entry and no endless search for others.
  EXPECT_EQ(ChoiceList("mer.", {"mer", "mer"}, 9, random), Words{"mer."});
  EXPECT_EQ(Count(Cipher("Il va.", 9, random)), 3);
  // Without any extra word there is no intruder to add, and the first word is not among the
  // choices.
  EXPECT_EQ(MixWords({"Il", "va."}, {}, 9, random).choices, Words{"va"});
  // A sentence of one word has nothing to erase, since its first word stays visible.
  EXPECT_TRUE(ErasedWords({{"Oui.", 0}}, 9).empty());
}

TEST(Deck, GivesEachSentenceOnceAndUnlikeOnesWhileItCan) {
  Series series{"S"};
  for (const char* const text : {"Les uns.", "Les autres.", "Les derniers.", "Un seul."}) {
    series.sentences.push_back({text, {""}, "", {}});
  }
  Random random;
  Deck deck(series);
  std::vector<DrawnSentence> drawn;
  std::set<int> indexes;
  // The draw is made before its result is added, so the deck sees the sentences drawn so far and
  // not the current one.
  for (int i = 0; i < 4; ++i) indexes.insert(drawn.emplace_back(deck.TIRAGEPH(random, drawn)).index);
  EXPECT_EQ(indexes.size(), 4U);
  // Three sentences begin with "Les" and one with "Un", so whichever comes first, the second draw
  // can still begin differently.
  EXPECT_NE(drawn[0].text[0], drawn[1].text[0]);
}

TEST(SentenceSet, EitherOfTwoSentencesThatBeginAlikeMayBeFollowed) {
  Random random;
  SentenceSet set({{0, "Le chat dort."}, {1, "Le chien joue."}}, random);
  const auto cell_of = [&](const char* word) { return std::ranges::find(set.Cells(), word) - set.Cells().begin(); };
  // Both sentences start with "Le", so column 0 is not yet tied to one of them. Taking "chien"
  // ties it to the second, after which "dort." is refused and the first sentence falls to column
  // 1.
  EXPECT_TRUE(set.Take(0, cell_of("chien")));
  EXPECT_FALSE(set.Take(0, cell_of("dort.")));
  EXPECT_TRUE(set.Take(0, cell_of("joue.")));
  EXPECT_EQ(set.SentenceOf(1).index, 0);
}

// The first two cases differ only in the sentences done: five raise the level and four do not. The
// next two show that a note of 9 is enough and 8 is not. Level 9 has nowhere to rise, and many
// helps can take the note below zero.
TEST(Assessment, TheLevelRisesOnALongEnoughRunAboveEight) {
  const struct {
    Tally tally;
    int from;
    int note;
    int to;
  } cases[] = {
      {{.played = 5, .right = 5, .done = 5}, 1, 11, 2},
      {{.played = 5, .right = 5, .done = 4}, 1, 11, 1},
      {{.played = 10, .right = 8, .done = 5}, 1, 9, 2},
      {{.played = 10, .right = 8, .aids = 2, .done = 5}, 1, 8, 1},
      {{.played = 10, .right = 9, .done = 5}, 9, 10, 9},
      {{.played = 2, .right = 1, .aids = 3, .done = 5}, 1, -2, 1},
  };
  for (const auto& [tally, from, note, to] : cases) {
    // Sets the first level only, which is the one that Record looks at for kRebuild.
    Card card{"LEA", {from}};
    EXPECT_EQ(Note(tally), note);
    EXPECT_EQ(Record(card, kRebuild, {"EAU"}, tally, "01-02-2026"), to > from);
    EXPECT_EQ(card.levels[0], to);
  }
}

// Blanks are added between the pieces except after an apostrophe or before a comma, and stray ones
// are removed. With no middle at all, there must still be one wording.
TEST(Draft, JoinsThePiecesAsFrenchDoes) {
  const auto wordings = [](const Sentence& typed) {
    const Sentence sentence = Assembled(typed);
    Words all;
    for (const std::string& middle : sentence.middles) all.push_back(sentence.Wording(middle));
    return Joined(all, "/");
  };
  EXPECT_EQ(wordings({" Il  voit l'", {"eau", "air"}, ", oui.", {}}), "Il voit l'eau, oui./Il voit l'air, oui.");
  EXPECT_EQ(wordings({"Il voit", {"un", "l'"}, "ours.", {}}), "Il voit un ours./Il voit l'ours.");
  EXPECT_EQ(wordings({"Il voit", {}, "tout.", {}}), "Il voit tout.");
}

TEST(Draft, RefusesWhatWouldNotPlay) {
  const std::string good = "Le chat noir dort sur le mur du vieux jardin";
  EXPECT_FALSE(FaultOf(Assembled({good + ".", {}, "", {}})));
  // In turn: no final full stop, only three words, 21 words, no small letters, quotation marks,
  // and a word too long for the lists. The accepted sentence above them has ten words.
  for (const std::string& bad : {good, std::string("Le chat dort."), good + " " + good + " noir.",
                                 Upper(good) + ".", good + " \"vert\".", good + " anticonstitutionnellement."}) {
    EXPECT_TRUE(FaultOf(Assembled({bad, {}, "", {}}))) << bad;
  }
}

}  // namespace
}  // namespace preau::reading
