// The four kinds of question that are answered in a menu.
#include <set>

#include "wordquiz/games/games.h"

namespace preau::wordquiz {
namespace {

constexpr Cell kMenuOrigin{8, 12};
constexpr Cell kPassAt{7, 50};
constexpr int kHeadingBottom = 88;

// The leading space counts in the width, so at most 14 characters of a word show. Padding gives
// all items the same width.
GraphicsMenu MenuOf(const Words& words, Cell origin = kMenuOrigin) {
  constexpr int kWidth = 15;
  GraphicsMenu menu{{}, origin, kMagenta};
  for (const std::string& word : words) menu.items.push_back(Padded(Left(" " + word, kWidth), kWidth));
  return menu;
}

// Item i of this menu shows words[order[i]], so a caller has to go through `order` to learn which
// word was chosen.
GraphicsMenu MenuOf(const Words& words, const std::vector<int>& order, Cell origin = kMenuOrigin) {
  Words ordered;
  for (const int index : order) ordered.push_back(Element(words, index));
  return MenuOf(ordered, origin);
}

// The score is drawn before each wait, which lets a caller change the points with Add and leave
// the display to the next round.
Choice Ask(Machine& m, const Play& play, const GraphicsMenu& menu, int selected) {
  SSCORE(m, play);
  return MDEROULG(m, menu, selected);
}

void ShowMultipleChoice(Machine& m, const Question& question) {
  DrawHeading(m, kHeadingBottom, 22, " QUESTIONNAIRE  A  CHOIX  MULTIPLE ");
  PrintRaised(m, {3, 3}, {kWhite}, question.definition, 77);
  TACTIV(m, KeyLine::Menu);
}

/// Scores an item of a menu that has one right answer.
bool Judge(Machine& m, Play& play, bool right, std::string_view help) {
  constexpr Cell kAt{12, 50};
  if (right) {
    Score(m, play, 10);
  } else {
    // A wrong item costs 3 points in all: 2 for the refusal and 1 for the help. An empty help text
    // becomes kNoHelp.
    RefuseWithBeep(m, play, kAt);
    AUTREREP(m, play, Action::Help, kAt, help);
  }
  return right;
}

void ShowListToLearn(Machine& m, const Words& words) {
  m.screen.Print({2, 1}, {kWhite},
                 "   Lis bien la liste ci-dessous. Elle va s'effacer, et s'afficher à nouveau,    "
                 "   mais avec un mot de plus. C'est ce mot en trop que tu devras trouver."_cp);
  DrawHeading(m, kHeadingBottom, 30, " UN  MOT  DE  TROP ");
  for (int row = 10; const std::string& word : words) m.screen.Print({row++, 12}, {kYellow}, Left(word, 16));
  // The box grows by one text row of 16 pixels per word: five words put its bottom at 240.
  m.draw.Box({{60, 128}, {220, 16 * Count(words) + 160}}, kLightGreen);
  m.screen.Print({29, 1}, {kWhite}, "Lis bien cette liste, et...");
  CONTINUE(m, kWhite);
  // The list goes only after CONTINUE, and before the menu appears, so that the pupil has to rely
  // on memory.
  Erase(m, {{0, 100}, {300, 464}});
}

// List 1 holds the words, list 2 the extra one, list 3 the help after a wrong choice.
Outcome PlayOneTooMany(Machine& m, Play& play, const Question& question) {
  ShowListToLearn(m, question.list1);
  // The extra word goes last, so its index equals the size of list 1 whatever the shuffled order
  // of the menu. With five words to learn it has index 5, and the right item is the one where
  // order[item] is 5.
  Words words = question.list1;
  words.push_back(question.Word());
  const std::vector<int> order = m.random.Order(Count(words));
  for (int selected = 0;;) {
    m.screen.Print({25, 5}, {kLightCyan}, "Quel est le mot nouveau qui est en trop?");
    TACTIV(m, KeyLine::Menu);
    const auto [key, item] = Ask(m, play, MenuOf(words, order), selected);
    selected = item;
    // After a look-up the screen is empty, and the next round brings back the question, the keys
    // and the menu, but not the list to learn.
    if (PassOrLookUp(m, play, key, kPassAt) == Sequel::Passed) return Outcome::Passed;
    const bool extra = order[item] == Count(question.list1);
    if (key == Key::Enter && Judge(m, play, extra, Element(question.list3, 0))) return Linger(m);
  }
}

// List 1 holds the choices, list 2 the number of the right one.
Outcome PlayOneAnswer(Machine& m, Play& play, const Question& question) {
  for (int selected = 0;;) {
    ShowMultipleChoice(m, question);
    const auto [key, item] = Ask(m, play, MenuOf(question.list1), selected);
    const Sequel sequel = PassOrLookUp(m, play, key, kPassAt);
    if (sequel == Sequel::Passed) return Outcome::Passed;
    // A look-up puts the cursor back on the first item; otherwise it stays where the pupil left
    // it.
    selected = sequel == Sequel::Redraw ? 0 : item;
    // Items count from 0 and list 2 from 1: the third choice is item 2 and matches the number 3.
    if (key == Key::Enter && Judge(m, play, item + 1 == NumberIn(question.Word()), {})) return Linger(m);
  }
}

void ExplainWrongChoice(Machine& m, Play& play, const std::string& explanation) {
  RefuseWithBeep(m, play, {15, 50});
  // The whole band is erased first because the width of the box follows the text: 40 characters
  // end it at 340, and a longer explanation may have been there before.
  Erase(m, {{0, 324}, {639, 364}});
  m.draw.Box({{0, 324}, {8 * Length(explanation) + 20, 364}}, kLightGreen);
  m.screen.Print({22, 3}, {kYellow}, explanation);
}

// List 2 tells of each choice whether it is right (1) or wrong (0); the choice that ends the question has the
// number of right ones. List 3 explains the wrong ones.
Outcome PlaySeveralAnswers(Machine& m, Play& play, const Question& question) {
  // Holds the indexes of the right choices made so far. As a set it counts a repeated choice once,
  // which matters when its size is compared with the number of right ones.
  std::set<int> found;
  for (int selected = 0;;) {
    ShowMultipleChoice(m, question);
    // The first item of the menu is one row below its origin, hence the 1 that keeps each mark
    // beside its choice.
    for (const int item : found) m.screen.Print({kMenuOrigin.row + 1 + item, 5}, {kLightGreen}, "O U I");
    const auto [key, item] = Ask(m, play, MenuOf(question.list1), selected);
    // Takes away the banner that says some are left, once the pupil has reacted to it.
    Erase(m, {{464, 89}, {592, 300}});
    const Sequel sequel = PassOrLookUp(m, play, key, kPassAt);
    if (sequel == Sequel::Passed) return Outcome::Passed;
    selected = sequel == Sequel::Redraw ? 0 : item;
    if (key != Key::Enter) continue;

    // With three right choices, the ending one holds 3 and is accepted when `found` has three
    // members; earlier it costs 2 points and the question goes on. Since 1 is tested before, an
    // ending choice needs a number of at least 2.
    const int value = NumberIn(Element(question.list2, item));
    if (value < 1) {
      ExplainWrongChoice(m, play, Element(question.list3, item));
    } else if (value == 1) {
      found.insert(item);
      play.Add(5);
    } else if (value == Count(found)) {
      Score(m, play, 5);
      return Linger(m, Outcome::Over);
    } else {
      m.speaker.Beep();
      ShowBanner(m, {{464, 112}, {592, 160}}, kLightRed, {9, 60}, " Il en reste.");
      play.Add(-2);
    }
  }
}

void ShowRevisionQuestion(Machine& m, const Question& question, int index) {
  Erase(m, {{232, 89}, {639, 300}});
  m.screen.Print({10, 30}, {kLightGreen}, "QUESTION No" + Number(index + 1));
  PrintWrapped(m, {12, 30}, {kYellow}, question.list1[index]);
}

void EraseRevisionHelp(Machine& m) { Erase(m, {{0, 304}, {639, 368}}); }

// A mistake costs 5 points: 3 here and 2 in the refusal. From the second mistake on the same
// question, the lexicon entry is shown as help as well.
void RefuseRevision(Machine& m, Play& play, int mistakes, int entry_number) {
  m.speaker.Beep();
  Score(m, play, -3);
  Refuse(m, play, {20, 10});
  if (mistakes < 2) return;
  const LexiconEntry entry = EXTRACLX(m.files, play.theme.base, entry_number);
  EraseRevisionHelp(m);
  m.screen.Print({20, 1}, {kWhite}, " AIDE : " + entry.word);
  PrintWrapped(m, {21, 1}, {kLightGreen}, entry.text);
}

// The three lists hold the questions, their answers and the lexicon entries that help.
Outcome PlayRecapitulation(Machine& m, Play& play, const Question& question) {
  m.screen.Print({2, 1}, {kWhite},
                 " Voici le dernier exercice : c'est une simple révision de ce que tu as appris."_cp);
  DrawHeading(m, kHeadingBottom, 32, " RECAPITULATION ");
  const std::vector<int> order = m.random.Order(Count(question.list1));
  // One shuffled menu serves all the questions, and answers already used stay in it. For question
  // `index`, the right item is the one where order[item] equals `index`.
  const GraphicsMenu menu = MenuOf(question.list2, order, kMenuOrigin.Down(-1));
  // A key that means nothing here sends the pupil back to this question.
  int first = 0;
  for (int index = 0, selected = 0, mistakes = 0; index < Count(question.list2);) {
    TACTIV(m, KeyLine::Menu);
    ShowRevisionQuestion(m, question, index);
    const auto [key, item] = Ask(m, play, menu, selected);
    selected = item;
    const Sequel sequel = PassOrLookUp(m, play, key, kPassAt);
    if (sequel == Sequel::Passed) return Outcome::Passed;
    // Looking up an entry moves the point of return: after a look-up at index 3, a meaningless key
    // at index 6 leads back to 3 instead of 0.
    if (sequel == Sequel::Redraw) first = index;

    if (key == Key::Enter && order[item] != index) {
      RefuseRevision(m, play, ++mistakes, NumberIn(Element(question.list3, index)));
    } else if (key == Key::Enter) {
      EraseRevisionHelp(m);
      Score(m, play, 10);
      ++index;
      mistakes = 0;
    } else if (key != Key::F2) {
      // F3 also comes through here, but `first` has just become `index`, so the question stays and
      // only its mistakes are forgotten. A declined F2 is kept out and changes neither.
      index = first;
      mistakes = 0;
    }
  }
  return Linger(m);
}

}  // namespace

Outcome KRVJ03(Machine& m, Play& play, const Question& question) {
  // The question functions draw over what is there without clearing it, so the screen has to be
  // emptied before they start.
  m.screen.Clear();
  m.keyboard.Drop();
  // Any type not named here is played as the recapitulation.
  switch (question.type) {
    case QuestionType::OneTooMany: return PlayOneTooMany(m, play, question);
    case QuestionType::OneAnswer: return PlayOneAnswer(m, play, question);
    case QuestionType::SeveralAnswers: return PlaySeveralAnswers(m, play, question);
    default: return PlayRecapitulation(m, play, question);
  }
}

}  // namespace preau::wordquiz
