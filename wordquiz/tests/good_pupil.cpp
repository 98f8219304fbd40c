/*
 * Plays the games by keyboard as a pupil who makes no mistake. Begin goes through the instructions
 * and must come before Solve, which expects a game that waits for an answer. Solve works out the
 * keys from the question itself, and looks at the screen where a menu, a code or a passing letter
 * is drawn at random. PlayCell joins the two for one cell of the grid, and FinishTheme repeats it
 * over the open cells, carrying the cursor from one to the next.
 */
#include "wordquiz/tests/good_pupil.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace preau::wordquiz {
namespace {

using enum QuestionType;

// Menu items start at column 12, hence offset 11, and are read over 15 characters. A word that is
// not found fails the test without pressing a key.
void ChooseWord(Player& player, const std::string& word, int first_row, int count) {
  for (int item = 0; item < count; ++item) {
    if (Trimmed(player.Row(first_row + item).substr(11, 15)) == word) return ChooseItem(player, item);
  }
  ADD_FAILURE() << ToUtf8(word) << " is not in the menu of\n" << player.ScreenText();
}

// Two passes, because a value above 1 ends the game: with 1, 0, 1, 2 the items taken are 0, 2 and
// then 3.
void SolveSeveralAnswers(Player& player, const Words& values) {
  for (int item = 0; item < Count(values); ++item) {
    if (values[item] == "1") ChooseItem(player, item);
  }
  for (int item = 0; item < Count(values); ++item) {
    if (NumberIn(values[item]) > 1) ChooseItem(player, item);
  }
}

// The code keeps each letter in its place, so the same index gives both halves of a pair. A
// capital is entered once: "ZAZA, VA." takes three pairs, for Z, A and V.
void SolveSecretMessage(Player& player, const std::string& message) {
  const std::string coded = TextAt(player, {10, 1});
  std::set<char> typed;
  for (int i = 0; i < Length(message); ++i) {
    if (IsCapital(message[i]) && typed.insert(message[i]).second)
      player.Enter(std::string{coded.at(i), message[i]});
  }
}

// Tries each syllable that starts the word and solves the rest by recursion, going back when the
// rest fails. With TO and MO, MOTO gives 1, 0. An empty syllable is skipped, as it would shorten
// nothing and recurse without end.
std::optional<std::vector<int>> SyllablesOf(std::string_view word, const Words& syllables) {
  if (word.empty()) return std::vector<int>{};
  for (int i = 0; i < Count(syllables); ++i) {
    if (syllables[i].empty() || !word.starts_with(syllables[i])) continue;
    if (auto rest = SyllablesOf(word.substr(syllables[i].size()), syllables)) {
      rest->insert(rest->begin(), i);
      return rest;
    }
  }
  return std::nullopt;
}

void SolveSyllables(Player& player, const Question& question) {
  for (const std::string& word : question.list2) {
    const auto syllables = SyllablesOf(word, question.list1);
    ASSERT_TRUE(syllables) << ToUtf8(word) << " cannot be built";
    for (const int item : *syllables) ChooseItem(player, item);
    player.Press({Key::End, Key::Enter});
  }
}

void SolveLetter(Player& player, const Question& question, int index) {
  const char letter = question.Word()[index];
  // Results count letters from A = 1, so O is typed as 15.
  if (question.type == MentalCalc) return player.Enter(std::to_string(letter - 'A' + 1));
  if (question.type == MusicCode) {
    // A letter takes two choices: its group of three, listed from the bottom up, then its place in
    // that group. K is 10 after A, so item 8 - 3 = 5, then item 1.
    ChooseItem(player, 8 - (letter - 'A') / 3);
    return ChooseItem(player, (letter - 'A') % 3);
  }
  if (question.type == Morse && index > 0) player.Press(Key::Space);
  if (question.type == CatchLetters) AwaitLetterToCatch(player);
  player.Press(KeyOf(Lower(letter)));
}

void SolveGame(Player& player, const Question& question) {
  const std::string word = question.Word();
  switch (question.type) {
    case Recapitulation:
      for (const std::string& answer : question.list2) ChooseWord(player, answer, 8, Count(question.list1));
      return;
    // The menu holds the words of `list1` and the new one, hence one more row.
    case OneTooMany: return ChooseWord(player, word, 9, Count(question.list1) + 1);
    case OneAnswer: return ChooseItem(player, NumberIn(word) - 1);
    case SeveralAnswers: return SolveSeveralAnswers(player, question.list2);
    case SecretMessage: return SolveSecretMessage(player, question.list1.front());
    case MixedSyllables: return SolveSyllables(player, question);
    // F1 comes before the word can be written; from there the answer is typed as for
    // BlinkingLetters.
    case Scratch: player.Press(Key::F1); [[fallthrough]];
    case BlinkingLetters: return player.Enter(word);
    default:
      for (int index = 0; index < Length(word); ++index) SolveLetter(player, question, index);
  }
}

bool IsAnyOf(QuestionType type, std::initializer_list<QuestionType> types) {
  return std::ranges::count(types, type) > 0;
}

}  // namespace

void ChooseItem(Player& player, int item) {
  // The highlight may still be where the last choice left it, and Pick counts from the top.
  player.Press(Key::Home);
  player.Pick(item);
}

// Cells count columns from 1, strings from 0.
std::string TextAt(const Player& player, Cell at) { return Trimmed(player.Row(at.row).substr(at.col - 1)); }

// Compares one pixel in each of nine places, 48 pixels apart, with one in the square that shows
// the colour wanted. Each wait is just over a second, so that the next letter is out when it is
// compared.
void AwaitLetterToCatch(Player& player) {
  for (int slot = 0; slot < 9; ++slot) {
    if (player.Shown().Pixel({146 + 48 * slot, 168}) == player.Shown().Pixel({50, 160})) return;
    player.Wait(1.01s);
  }
  ADD_FAILURE() << "no letter had the colour of the square";
}

void Begin(Player& player, const Question& question) {
  const QuestionType type = question.type;
  if (IsAnyOf(type, {OneTooMany, BlinkingLetters, Segments, Zigzag, Framing, Sieve, SlicedWord})) player.Enter();
  if (IsAnyOf(type, {MusicCode, Morse, CatchLetters})) player.Press({Key::Enter, Key::Enter});
  if (type == Typing) player.Press({Key::Enter, Key::Enter, Key::Enter});
}

void Solve(Player& player, const Question& question) {
  SolveGame(player, question);
  // These games wait for one more key once the answer is complete.
  if (IsAnyOf(question.type,
              {VerticalLeft, VerticalRight, MentalCalc, SecretMessage, LetterGrid, Typing, Sieve, SlicedWord})) {
    player.Press(Key::Space);
  }
}

// Breadth-first search, so the way found is a shortest one. `ways` also marks the cells already
// reached: `emplace` refuses a second way to the same cell. When both cells are the same, the
// result is an empty way, not nothing.
std::optional<std::vector<Key>> WayBetween(const Board& board, int from, int to) {
  std::map<int, std::vector<Key>> ways{{from, {}}};
  for (std::deque<int> next{from}; !next.empty(); next.pop_front()) {
    const Cell at = board.PlaceOf(next.front());
    std::vector<Key> way = ways[next.front()];
    if (next.front() == to) return way;
    way.emplace_back();
    for (const auto& [key, place] : {std::pair{Key::Up, at.Down(-1)}, std::pair{Key::Down, at.Down(1)},
                                     std::pair{Key::Left, at.Right(-1)}, std::pair{Key::Right, at.Right(1)}}) {
      way.back() = key;
      if (board.Holds(place) && ways.emplace(board.CellAt(place), way).second) next.push_back(board.CellAt(place));
    }
  }
  return std::nullopt;
}

void PlayCell(Player& player, Folder& files, const Theme& theme, int from, int cell) {
  SCOPED_TRACE("question" + Number(theme.cells[cell].question));
  // The type comes from the theme's own board, where a cell still holds its question type; on a
  // played board it could be `kDone`.
  const Question question = LoadQuestion(files, theme.base, theme.cells[cell].question, theme.board.states[cell]);
  ASSERT_TRUE(Shows(player, "Choisis la case"));
  const std::vector<Key> way = WayBetween(theme.board, from, cell).value_or(std::vector<Key>{});
  for (const Key key : way) player.Press(key);
  player.Enter();
  Begin(player, question);
  Solve(player, question);
  // SeveralAnswers ends without a word found, so no documentation follows it.
  if (question.type != SeveralAnswers) {
    ASSERT_TRUE(ShowsAt(player, {5, 2}, question.documentation.word));
    player.Press(Key::Space);
  }
  if (question.picture.mode == PictureMode::None) return;
  ASSERT_TRUE(Shows(player, Left(question.picture.text, 40)));
  if (question.picture.mode == PictureMode::Number) player.Enter(std::to_string(question.picture.answer));
  player.Press(Key::Space);
}

void FinishTheme(Player& player, Folder& files, const Theme& theme, const Board& board) {
  for (int cell = 0, cursor = theme.start; cell < Count(board.states); ++cell) {
    if (board.states[cell] == kWall || board.states[cell] == kDone) continue;
    // An ASSERT in PlayCell leaves that function alone; this stops the loop too, before later
    // cells are played from the wrong screen.
    ASSERT_NO_FATAL_FAILURE(PlayCell(player, files, theme, cursor, cell));
    cursor = cell;
  }
  ASSERT_TRUE(Shows(player, " RECAPITULATION "));
  Solve(player, LoadQuestion(files, theme.base, 0, Recapitulation));
}

}  // namespace preau::wordquiz
