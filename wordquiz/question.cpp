/*
 * Reads one question from a theme's file and refuses it when its game could not play it.
 * LoadQuestion skips to the question's items, reads a definition and three lists, checks them
 * against the game's type, then takes the last item apart for the documentation and the picture.
 * That last item, and the count that opens a list, are cut by position with TakeNumber, which
 * shortens the view it is given, so the order of the calls is the file's layout.
 */
#include "wordquiz/question.h"

#include <algorithm>

#include "toolkit/platform/text.h"

namespace preau::wordquiz {
namespace {

using enum QuestionType;

// A definition, three lists and a last item: question 3 starts after 3 * 5 = 15 items.
constexpr int kItemsPerQuestion = 5;
constexpr int kMostElements = 10;
constexpr int kLongestText = 255;

/// Takes the next `width` characters off an item whose fields go by position.
int TakeNumber(std::string_view& item, int width) {
  const std::string field = Left(item, width);
  // Dropping what was really taken, not `width`, keeps the view in range when the item is too
  // short.
  item.remove_prefix(field.size());
  return NumberIn(field);
}

// The item "02chat/chien/" gives "chat" and "chien". The last element needs its slash too, and
// what follows it is ignored.
Words ReadList(ItemReader& items) {
  const std::string item = items.String();
  std::string_view rest = item;
  const int count = TakeNumber(rest, 2);
  // Checked before the count becomes the size of a vector, where a negative one would turn into a
  // huge number.
  items.Require(count >= 0 && count <= kMostElements, "une liste a 10 éléments au plus"_cp);
  Words list(count);
  for (std::string& element : list) {
    items.Require(Contains(rest, '/'), "il manque un / dans la liste");
    element = rest.substr(0, rest.find('/'));
    rest.remove_prefix(element.size() + 1);
  }
  items.Require(LongestLength(list) <= kLongestText, "texte trop long");
  return list;
}

PictureQuestion PictureQuestionIn(std::string_view fields) {
  PictureQuestion picture{PictureMode{TakeNumber(fields, 1)}};
  // Two characters hold an answer from -9 to 99.
  if (picture.mode == PictureMode::Number) picture.answer = TakeNumber(fields, 2);
  if (picture.mode == PictureMode::Area) {
    picture.area.colour = ColourOf(TakeNumber(fields, 2));
    picture.area.border = ColourOf(TakeNumber(fields, 2));
    // Braces fix the order of evaluation from left to right, so x is read before y: "120085" gives
    // {120, 85}.
    picture.area.from = {TakeNumber(fields, 3), TakeNumber(fields, 3)};
  }
  picture.text = fields;
  return picture;
}

// Meant for games with a limit above 0; with 0 no word could pass, so LoadQuestion tests for that
// first.
bool HasPlayableWord(const Question& question) {
  const std::string word = question.Word();
  const bool capitals_only = question.type == MixedLetters || question.type == MusicCode || question.type == Morse;
  return !word.empty() && Length(word) <= LongestWord(question.type) &&
         (!capitals_only || std::ranges::all_of(word, IsCapital));
}

// Row by row, list1 goes with a word of list3, so list3 may be longer but not shorter, and none of
// its words may be empty.
bool HasPlayableRows(const Question& question) {
  return !question.list1.empty() && LongestLength(question.list1) <= 72 && LongestLength(question.list3) <= 72 &&
         Count(question.list3) >= Count(question.list1) && std::ranges::count(question.list3, "") == 0;
}

// The lengths are those beyond which a text that is centred, or set against the right, has no column to start in.
bool HasPlayableLists(const Question& question) {
  const int count = Count(question.list1);
  switch (question.type) {
    case Recapitulation: return Count(question.list2) <= count;
    // One place of the ten stays free for the word of list2, which joins those of list1.
    case OneTooMany: return count < kMostElements && !question.list2.empty();
    case OneAnswer:
    case SeveralAnswers: return count > 0 && !question.list2.empty();
    case VerticalLeft: return HasPlayableRows(question);
    case VerticalRight: return HasPlayableRows(question) && Length(question.definition) < 70;
    case MentalCalc: return LongestLength(question.list1) <= 34;
    case SecretMessage: return count > 0 && Length(question.list1.front()) <= 78;
    case LetterGrid: return count >= 1 && count <= 6;
    case MixedSyllables: return LongestLength(question.list3) <= 60;
    default: return true;
  }
}

}  // namespace

std::string Element(const Words& list, int index) { return index < Count(list) ? list[index] : ""; }

// A new type about one word needs a case here: with the default 0, LoadQuestion skips the check of
// its word.
int LongestWord(QuestionType type) {
  switch (type) {
    case MentalCalc:
    case Segments: return 10;
    case Hangman:
    case Zigzag: return 12;
    case LetterGrid: return 13;
    case Scratch: return 21;
    case MusicCode:
    case BlinkingLetters:
    case Morse:
    case CatchLetters:
    case Typing: return 26;
    case MixedLetters:
    case Framing:
    case Sieve:
    case SlicedWord: return 30;
    default: return 0;
  }
}

Question LoadQuestion(Folder& files, const std::string& base, int number, QuestionType type) {
  return files.Read(base + "d.krv", [&](ItemReader& items) {
    items.Strings(kItemsPerQuestion * number);
    // The braces matter here too: they make the definition and the three lists come off the reader
    // in this order.
    Question question{type, items.String(kLongestText), ReadList(items), ReadList(items), ReadList(items)};
    items.Require(LongestWord(type) == 0 || HasPlayableWord(question), "ce mot ne convient pas à ce jeu"_cp);
    items.Require(HasPlayableLists(question), "cette question ne convient pas à ce jeu"_cp);

    const std::string last = items.String(kLongestText);
    std::string_view fields = last;
    // The first two characters are the lexicon number, and must be taken before the picture's
    // fields.
    question.documentation = EXTRACLX(files, base, TakeNumber(fields, 2));
    question.picture = PictureQuestionIn(fields);
    return question;
  });
}

Words LoadMorseCodes(Folder& files) {
  return files.Read("morse.krv", [](ItemReader& items) { return items.Strings('Z' - 'A' + 1); });
}

}  // namespace preau::wordquiz
