// The word is drawn as the gaps between its letters in the alphabet, to be read against rows of the alphabet.
#include <algorithm>

#include "wordquiz/games/games.h"
#include "wordquiz/games/letter_game.h"

namespace preau::wordquiz {
namespace {

constexpr Cell kFeedbackAt{20, 40};
// The spaces at both ends make a blank margin. Because of the first one, DrawAlphabets prints from
// one column left of `first`, which puts the A at `first`.
constexpr std::string_view kAlphabet = " ABCDEFGHIJKLMNOPQRSTUVWXYZ ";

/// The column of each letter's square. The leftmost is in column 1 or 2, so that no letter is given away.
std::vector<int> ColumnsOf(std::string_view word) {
  // For HIVER, H (72) gives 70; then E (69) is not above that and gives 67. The columns are 5, 6,
  // 19, 2 and 15. The word must not be empty.
  int offset = Code(word.front()) - 2;
  for (const char letter : word) {
    if (Code(letter) <= offset) offset = Code(letter) - 2;
  }
  std::vector<int> columns;
  // Letters from A to Z reach column 27 at most; the limit keeps any other character to the left
  // of the alphabets, whose margin is in column 45.
  for (const char letter : word) columns.push_back(std::min(Code(letter) - offset, 40));
  return columns;
}

void DrawZigzag(Machine& m, std::string_view word, int first_row) {
  const std::vector<int> columns = ColumnsOf(word);
  for (int i = 0; i < Count(columns); ++i) {
    const auto [left, right] = std::minmax(columns[std::max(i - 1, 0)], columns[i]);
    m.screen.Print({first_row + i - 1, left + 1}, {kYellow}, Repeat('_', right - left - 1));
    m.screen.Print({first_row + i, columns[i]}, {kWhite}, "█"_cp);
  }
}

/// `rows` rows of the alphabet, the first A at `first`, with the letters of `lit` picked out one a row.
void DrawAlphabets(Machine& m, Cell first, int rows, std::string_view lit) {
  for (int i = 0; i < rows; ++i) m.screen.Print(first.Down(i).Right(-1), {kGrey}, kAlphabet);
  for (int i = 0; i < Length(lit); ++i) {
    // Counts from A, so the letters must be plain capitals: H stands 7 columns to the right of
    // `first`.
    m.screen.Print(first.Down(i).Right(lit[i] - 'A'), {kYellow}, lit.substr(i, 1));
  }
}

void ShowRules(Machine& m) {
  constexpr std::string_view kExample = "HIVER";
  ShowPage(
      m, {Cleared{{kWhite}}, Cell{2, 20}, "Imagine que le mot à trouver soit HIVER."_cp, Ink{kYellow}, Cell{10, 15},
          "Tu le vois écrit en jaune dans la grille ci-dessus."_cp, Ink{kLightGreen}, Cell{15, 2},
          "Moi, je le coderai ainsi :", Ink{kWhite}, Cell{23, 1}, "  Les carrés blancs sont les lettres."_cp,
          "  Les traits jaunes sont les écarts"_cp, "  entre les lettres."});
  DrawAlphabets(m, {4, 22}, Length(kExample), kExample);
  DrawHeading(m, 172, 21, " LETTRES EN ZIGZAGS  -  MODE D'EMPLOI ");
  DrawZigzag(m, kExample, 17);
  m.draw.Box({{0, 208}, {320, 416}}, kLightGreen);
  CONTINUE(m);
}

class Zigzag final : public LetterGame {
 public:
  Zigzag(Machine& m, Play& play, const Question& question)
      : LetterGame(m, play, question, question.Word(), kFeedbackAt) {}

 private:
  void Open() override {
    OfferRules(m_, 29, " LETTRES  EN  ZIGZAGS ", [&] { ShowRules(m_); });
    m_.screen.Print({1, 1}, {kLightRed}, " LETTRES  EN  ZIGZAGS");
    Redraw();
  }

  void Redraw() override {
    DrawAlphabets(m_, kAlphabets, Size(), Beginning());
    DrawZigzag(m_, word_, kAlphabets.row);
    PrintWrapped(m_, {3, 2}, {kLightCyan}, question_.definition, 78);
    DrawBand(m_, {24, 72}, kYellow);
    m_.screen.Print({2, 31}, {kYellow}, " MOT  A  TROUVER ");
    TACTIV(m_, KeyLine::NoChoice);
    SSCORE(m_, play_);
  }

  Key Ask() override {
    m_.screen.Print({20, 2}, {kWhite}, "  Tape la lettre No" + Number(Found() + 1));
    m_.draw.Box({{0, 298}, {200, 332}}, kLightGreen);
    // The prompt is the last text printed, so the cursor is just after the number of the letter,
    // and that is the place given to ReadKey.
    return ReadKey(m_.screen.Cursor());
  }

  bool Try(char letter) override {
    if (letter != Sought()) {
      RefuseWithBeep(m_, play_, kFeedbackAt);
      return false;
    }
    // Beginning() does not hold this letter yet, so it is added here to be lit on its own row.
    DrawAlphabets(m_, kAlphabets, Size(), Beginning() + letter);
    Score(m_, play_, 5);
    return true;
  }

  // Redraw gives DrawZigzag the same first row, so each square is level with the alphabet in which
  // its letter will be lit.
  static constexpr Cell kAlphabets{7, 46};
};

}  // namespace

Outcome PlayZigzag(Machine& m, Play& play, const Question& question) { return Zigzag(m, play, question).Run(); }

}  // namespace preau::wordquiz
