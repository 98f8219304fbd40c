// A small crossword. List 1 holds the clues and list 3 the words of the rows; their first letters, or their last,
// make the vertical word.
#include "wordquiz/games/games.h"
#include "wordquiz/games/letter_game.h"

namespace preau::wordquiz {
namespace {

// With _cp each character is one byte, so the mark is at index 1, where Complete puts the letter.
// Try takes a square that no longer equals this string as found.
constexpr const char* kEmptySquare = " ■ "_cp;
constexpr int kTopRow = 10;

bool IsOnTheLeft(const Question& question) { return question.type == QuestionType::VerticalLeft; }

/// Away from the column of squares.
int FeedbackColumn(const Question& question) { return IsOnTheLeft(question) ? 50 : 10; }

std::string VerticalLetters(const Question& question) {
  std::string letters;
  // list3 must have a word for each clue of list1, and none may be empty, since front() and back()
  // need a letter.
  for (int row = 0; row < Count(question.list1); ++row) {
    letters += IsOnTheLeft(question) ? question.list3[row].front() : question.list3[row].back();
  }
  return letters;
}

class VerticalWord final : public LetterGame {
 public:
  VerticalWord(Machine& m, Play& play, const Question& question)
      : LetterGame(m, play, question, VerticalLetters(question), {21, FeedbackColumn(question)}) {}

 private:
  void Open() override {
    ShowPage(m_, {Cleared{{kWhite}}, Block{2, 2},
                  "   Chaque lettre du mot vertical est le début d'un mot horizontal."_cp,
                  " Le mot à trouver est écrit verticalement à la place des points."_cp});
    if (left_) {
      m_.screen.Print({2, 39}, {kLightGreen}, "le début"_cp);
      DrawHeading(m_, 64, 5, " LE   MOT   VERTICAL  A  GAUCHE ");
    } else {
      // Overprints "le début" in the page above, which starts in column 39 too; the extra spaces
      // make up the same eight characters.
      m_.screen.Print({2, 39}, {kLightMagenta}, "la  fin ");
      DrawHeading(m_, 64, 45, " LE  MOT  VERTICAL  A  DROITE ");
    }
    Redraw();
  }

  void Redraw() override {
    SSCORE(m_, play_);
    TACTIV(m_, KeyLine::Menu);
    for (int row = 0; row < Size(); ++row) DrawRow(row);
  }

  void Announce() override {
    const std::string& definition = question_.definition;
    m_.screen.Print({8, left_ ? 3 : 77}, {kLightCyan}, "↓"_cp);
    PrintRaised(m_, {6, left_ ? 5 : 70 - Length(definition)}, {kLightCyan}, definition);
    m_.screen.Print({26, 7}, {kWhite}, "Choisis la position de ta lettre, puis tape cette lettre.");
    m_.draw.Box({{40, 380}, {530, 432}}, kGreen);
  }

  Key Ask() override {
    const Choice choice = MDEROULG(m_, squares_, selected_);
    selected_ = choice.item;
    // Takes away the prompt of Announce and the "already found" banner of Try, which both lie in
    // this area.
    Erase(m_, {{0, 360}, {532, 440}});
    return choice.key;
  }

  bool Try(char letter) override {
    // Tested before the letter itself, so that a square already found is not treated as a wrong
    // answer.
    if (squares_.items[selected_] != kEmptySquare) {
      m_.speaker.Beep();
      ShowBanner(m_, {{220, 372}, {398, 412}}, kRed, {25, 30}, "Lettre déjà trouvée"_cp);
      return false;
    }
    if (letter != word_[selected_]) {
      RefuseWithBeep(m_, play_, {17, FeedbackColumn(question_)});
      return false;
    }
    Complete(selected_);
    Score(m_, play_, 5);
    // On to the next row, and from the last back to the first: with 6 rows, 5 becomes 0. Complete
    // needs the old value, so it comes before this.
    selected_ = (selected_ + 1) % Size();
    m_.keyboard.Drop();
    return true;
  }

  void Close() override { CONTINUE(m_); }

  void DrawRow(int row) {
    m_.screen.Print({kTopRow + 1 + row, left_ ? 8 : 74 - Length(texts_[row])}, {kLightCyan}, texts_[row]);
  }

  void Complete(int row) {
    const std::string& word = question_.list3[row];
    squares_.items[row][1] = word_[row];
    // "HIVER" leaves "IVER" on the left and "HIVE" on the right; the missing letter is the one in
    // the square.
    texts_[row] = word.substr(left_ ? 1 : 0, word.size() - 1);
    m_.screen.Print(squares_.origin.Down(row + 1), {kYellow}, squares_.items[row]);
    m_.screen.Print({kTopRow + 1 + row, left_ ? 8 : 1}, Blanks(73));
    // The blanks cover columns 8 to 80 or 1 to 73, which spares the square in column 3 or 76. The
    // clue is cut to end in the same column: 26 + 55 - 1 = 80, or 26 + 48 - 1 = 73. DrawRow comes
    // last because, on the right, the rest of the word covers the end of a long clue.
    m_.screen.Print({kTopRow + 1 + row, 26}, {kGrey}, Left(question_.list1[row], left_ ? 55 : 48));
    DrawRow(row);
  }

  // Must be declared before squares_, whose initialiser reads it.
  const bool left_ = IsOnTheLeft(question_);
  GraphicsMenu squares_{Items(word_.size(), kEmptySquare), {kTopRow, left_ ? 3 : 76}, kGrey, kLightCyan};
  /// A row's clue until it is found, then the rest of its word.
  Words texts_ = question_.list1;
  int selected_ = 0;
};

}  // namespace

Outcome KRVJ08(Machine& m, Play& play, const Question& question) { return VerticalWord(m, play, question).Run(); }

}  // namespace preau::wordquiz
