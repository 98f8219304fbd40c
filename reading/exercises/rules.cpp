/*
 * Turns sentences, questions and word banks into the material of the exercises, with the
 * difficulty held in small tables read by level. The functions draw nothing on the screen and keep
 * nothing between calls; only Deck remembers, as a list of indexes, which sentences are left.
 * Chance comes from the Random that is passed in. Two helpers do the selecting by length:
 * LongestWords for Clues and MixWords, WordsThatFit for Groups and Pieces.
 */
#include "reading/exercises/rules.h"

#include <algorithm>
#include <numeric>

#include "toolkit/platform/text.h"

namespace preau::reading {
namespace {

std::vector<int> Indexes(int count) {
  std::vector<int> indexes(count);
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

// The places of the `count` longest words that have `longest` characters at most; equals go in sentence order.
std::vector<int> LongestWords(const Words& words, std::vector<int> places, int longest, int count) {
  std::erase_if(places, [&](int place) { return Length(words[place]) > longest; });
  std::ranges::stable_sort(places, std::greater(), [&](int place) { return words[place].size(); });
  places.resize(std::min(count, Count(places)));
  return places;
}

// How many words from `first` on fit in `room`, a blank after each. One at least.
int WordsThatFit(const Words& words, int first, int room) {
  // With a room of 8, "Le" takes 3 and "ciel" takes 5, which leaves 0, so both fit; one more word
  // makes the room negative and ends the count.
  int count = 0;
  while (first + count < Count(words) && (room -= Length(words[first + count]) + 1) >= 0) ++count;
  // A word longer than the room goes alone, and the loops of the callers always move on. They must
  // call only while a word is left at `first`, or this one would lie past the end.
  return std::max(count, 1);
}

// The word must not be empty, as back() needs a last character.
bool EndsWithPunctuation(const std::string& word) { return Contains(kPunctuation, word.back()); }

// The result keeps the order of `letters`, not that of the sentence, and holds each letter once
// however often it occurs.
std::string LettersFoundIn(std::string_view sentence, std::string letters) {
  std::erase_if(letters, [&](char letter) { return !Contains(sentence, letter); });
  return letters;
}

}  // namespace

// Only a reference to the series is kept, so the series has to outlive the deck.
Deck::Deck(const Series& series) : series_(series), left_(Indexes(series.Size())) {}

// A candidate gets its wording before it is compared, and that same wording is returned. If all
// the sentences left clash, the last one tried is taken all the same. Those passed over stay in
// the deck.
DrawnSentence Deck::TIRAGEPH(Random& random, const std::vector<DrawnSentence>& unlike) {
  const auto worded = [&](int index) {
    const Sentence& sentence = series_.sentences[index];
    return DrawnSentence{index, sentence.Wording(random.Pick(sentence.middles))};
  };
  const auto clashes = [&](const DrawnSentence& drawn) {
    return std::ranges::any_of(unlike,
                               [&](const auto& other) { return Left(other.text, 3) == Left(drawn.text, 3); });
  };
  // Shuffling again at each draw means that a sentence put back at the end can come out at any
  // later draw. A story keeps its order.
  if (series_.kind != SeriesKind::Story) random.Shuffle(left_);
  DrawnSentence drawn = worded(left_.front());
  for (int next = 1; next < Count(left_) && clashes(drawn); ++next) drawn = worded(left_[next]);
  std::erase(left_, drawn.index);
  return drawn;
}

// At level 2, with room for 8, "Le ciel est bleu." gives "Le ciel", "est" and "bleu.". At level 1
// no word fits with its blank, so the words come one by one.
Words Groups(const Words& words, int level) {
  constexpr ByLevel<int> kLargestGroup{1, 8, 10, 12, 14, 16, 18, 18, 18};
  Words groups;
  for (int first = 0, count = 0; first < Count(words); first += count) {
    count = WordsThatFit(words, first, kLargestGroup[level]);
    groups.push_back(Joined({words.begin() + first, words.begin() + first + count}));
  }
  return groups;
}

Words Clues(const Words& words, int level) {
  constexpr ByLevel<int> kClues{5, 5, 4, 4, 4, 3, 3, 3, 2};
  constexpr int kLongestClue = 12;
  Words clues;
  // The limit of 12 characters applies to the word with its punctuation, which is removed only
  // afterwards. The clues come out longest first.
  for (const int place : LongestWords(words, Indexes(Count(words)), kLongestClue, kClues[level])) {
    clues.push_back(Stripped(words[place]));
  }
  return clues;
}

Words ChoiceList(const std::string& right, const Words& bank, int level, Random& random) {
  constexpr ByLevel<int> kListLength{3, 3, 3, 4, 4, 4, 5, 5, 6};
  // The right word is in from the start, so it is offered even when the bank is empty; a bank with
  // too few different words only makes the list shorter.
  Words list{right};
  for (const int drawn : random.Order(Count(bank))) {
    if (Count(list) == kListLength[level]) break;
    // The right word without its comma or its full stop would be a right answer that is refused.
    const auto is_it = [&](const std::string& word) { return Stripped(word) == Stripped(bank[drawn]); };
    if (std::ranges::none_of(list, is_it)) list.push_back(bank[drawn]);
  }
  random.Shuffle(list);
  return list;
}

std::vector<Word> ErasedWords(const std::vector<Word>& words, int level) {
  constexpr ByLevel<int> kShortest{2, 3, 3, 4, 4, 5, 5, 6, 6};
  constexpr ByLevel<int> kErased{3, 4, 5, 5, 6, 6, 7, 7, 8};
  constexpr int kLongest = 14;
  // A sentence with too few words for its level is treated as at the level below.
  for (; level >= 1; --level) {
    // Each level starts again from all the words, because the stricter limits of the level above
    // may have removed some that are accepted here.
    std::vector<Word> erased = words;
    // The length is tested first, so the first letter of an empty word is not read.
    std::erase_if(erased, [&](const Word& word) {
      return Length(word.text) < kShortest[level] || Length(word.text) > kLongest || !IsSmallLetter(word.text[0]);
    });
    if (Count(erased) < kErased[level]) continue;
    // The shortest of the accepted words are erased, then put back in sentence order. Level 9
    // wants 8 words of 6 to 14 characters; failing that, level 8 wants 7 of the same lengths.
    std::ranges::stable_sort(erased, {}, [](const Word& word) { return word.text.size(); });
    erased.resize(kErased[level]);
    std::ranges::sort(erased, {}, &Word::position);
    for (Word& word : erased) word.text = Stripped(word.text);
    return erased;
  }
  // Even level 1 did not find its 3 words, so callers can get an empty list.
  return {};
}

// At level 5, with room for 12, "Oui, le chat dort bien." gives "Oui,", "le chat" and "dort
// bien.": "le" would fit in the first piece, but the comma closes it. The search leaves out the
// last word of the piece, so when it finds no mark, adding 1 gives back the same end and the piece
// is never empty.
std::vector<Words> Pieces(const Words& words, int level) {
  constexpr ByLevel<int> kLongestPiece{1, 1, 1, 1, 12, 15, 18, 21, 24};
  std::vector<Words> pieces;
  for (auto first = words.begin(); first != words.end();) {
    auto end = first + WordsThatFit(words, static_cast<int>(first - words.begin()), kLongestPiece[level]);
    // A piece that leaves words for the next one stops at its first punctuation mark.
    if (end != words.end()) end = std::find_if(first, end - 1, EndsWithPunctuation) + 1;
    pieces.emplace_back(first, end);
    first = end;
  }
  return pieces;
}

std::string Starred(std::string text) {
  // The range also holds the signs between Z and a. Blanks, digits, commas and apostrophes have
  // lower codes and stay readable.
  const auto is_letter = [](char c) { return Code(c) >= 'A' && Code(c) <= Code(U'ù'_cp); };
  std::ranges::replace_if(text, is_letter, '*');
  return text;
}

std::vector<CodedLetter> Cipher(std::string_view sentence, int level, Random& random) {
  constexpr ByLevel<int> kVowels{1, 1, 1, 2, 2, 2, 3, 3, 3};
  constexpr ByLevel<int> kConsonants{2, 3, 4, 4, 5, 6, 6, 7, 8};
  std::string letters = random.Sample(LettersFoundIn(sentence, "aioue"), kVowels[level]);
  // Only small letters without accents are coded, and k, w, x, y and z are not among them.
  letters += random.Sample(LettersFoundIn(sentence, "srntlmbcdfgpvhjq"), kConsonants[level]);
  // Eleven symbols, just enough for the 3 vowels and 8 consonants of level 9. Larger numbers in
  // the tables would need more symbols here.
  std::string symbols = "≡⌂Σ¥☺♦♠¶→↕♫"_cp;
  random.Shuffle(symbols);

  std::vector<CodedLetter> cipher;
  // The size before the addition is the index of the next unused symbol, so no two letters share
  // one.
  for (const char letter : letters) cipher.push_back({letter, symbols[cipher.size()]});
  return cipher;
}

// True at levels 2, 4, 6, 8 and 9. The instructions and MixWords both ask here, so they agree on
// when to expect an intruder.
bool HasIntruder(int level) {
  constexpr ByLevel<bool> kIntruder{false, true, false, true, false, true, false, true, true};
  return kIntruder[level];
}

MixedSentence MixWords(const Words& words, const Words& bank, int level, Random& random) {
  constexpr ByLevel<int> kMixed{3, 3, 4, 4, 5, 5, 6, 6, 7};
  constexpr int kLongestMixed = 11;
  Words stripped;
  for (const std::string& word : words) stripped.push_back(Stripped(word));
  std::vector<int> places = Indexes(Count(words));
  std::erase_if(places, [&](int place) { return !IsSmallLetter(words[place][0]); });
  places = LongestWords(stripped, places, kLongestMixed, kMixed[level]);
  std::ranges::sort(places);

  MixedSentence mixed{words, {}};
  for (const int place : places) mixed.choices.push_back(stripped[place]);
  if (HasIntruder(level) && !bank.empty()) {
    const Words intruder = WordsOf(random.Pick(bank));
    if (!intruder.empty()) mixed.choices.push_back(Stripped(intruder.front()));
  }
  random.Shuffle(mixed.choices);

  // The shuffle can give a place its own word back, so a word among the choices may be right as
  // shown. With 3 places and an intruder there are 4 choices: three fill the places and the
  // fourth, intruder or not, goes to the end below.
  for (int i = 0; i < Count(places); ++i) mixed.shown[places[i]] = mixed.choices[i];
  // The counts are compared, as an empty bank or an entry without words adds no intruder even at a
  // level that has one.
  if (Count(mixed.choices) > Count(places)) {
    if (mixed.shown.back().ends_with('.')) mixed.shown.back().pop_back();
    mixed.shown.push_back(mixed.choices.back() + '.');
  }
  return mixed;
}

Words OfferedAnswers(const Question& question, int level, Random& random) {
  constexpr ByLevel<int> kOffered{2, 3, 3, 4, 4, 5, 5, 6, 6};
  // The first answer is the right one. It is kept out of the draw and added afterwards, so it is
  // offered however few wrong ones there are; the question needs at least that answer.
  Words offered = random.Sample(Words(question.answers.begin() + 1, question.answers.end()), kOffered[level] - 1);
  offered.push_back(question.answers.front());
  random.Shuffle(offered);
  return offered;
}

}  // namespace preau::reading
