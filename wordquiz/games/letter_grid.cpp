// Each column hides one letter of the word among others. List 1 has as many elements as a column has letters;
// list 3 holds the help for each column.
#include <algorithm>

#include "wordquiz/games/games.h"
#include "wordquiz/games/letter_game.h"

namespace preau::wordquiz {
namespace {

// Makes a column of `height` letters in random order, with `letter` in it once. A height below two
// gives that letter alone.
std::string ColumnAround(char letter, int height, Random& random) {
  std::string others = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Without this the letter could be picked again as a decoy and stand twice in its column.
  std::erase(others, letter);
  std::string column{letter};
  while (Length(column) < height) column += random.Pick(others);
  // The right letter was put in first and would otherwise head its column.
  random.Shuffle(column);
  return column;
}

class LetterGrid final : public LetterGame {
 public:
  LetterGrid(Machine& m, Play& play, const Question& question)
      : LetterGame(m, play, question, question.Word(), {20, 45}) {}

 private:
  void Open() override {
    // The columns are drawn by lot here and not in `Redraw`, so the grid is the same after a visit
    // to the lexicon.
    for (const char letter : word_) columns_.push_back(ColumnAround(letter, height_, m_.random));
    ShowPage(m_, {Cleared{{kWhite}}, Cell{2, 1},
                  "   La grille  que voici  est composée de"_cp + Number(Size()) + "colonnes de" + Number(height_) +
                      "lettres.",
                  "   Mais une seule lettre par colonne est bonne. A toi de la trouver."});
    DrawHeading(m_, 64, 36, " GRILLE ");
    Redraw();
  }

  void Redraw() override {
    SSCORE(m_, play_);
    PrintRaised(m_, {8, 2}, {kLightCyan}, question_.definition, 77);
    DrawBand(m_, {88, 152}, kYellow);
    m_.screen.Print({6, 25}, {kYellow}, " DEFINITION DU MOT A TROUVER ");
    found_row_.Draw(m_, Beginning());
    DrawGrid();
  }

  void Announce() override {
    TACTIV(m_, KeyLine::Writing);
    m_.screen.Print({kKeyRow, 1}, Blanks(7));
    m_.screen.Print({22, 2}, {kWhite}, "Ecris la lettre No" + Number(Found() + 1) + "du mot.");
    m_.draw.Box({{0, 332}, {256, 360}}, kLightRed);
  }

  Key Ask() override {
    const Key key = ReadKey({22, 31});
    Erase(m_, {{0, 380}, {560, 463}});
    return key;
  }

  bool Help() override {
    std::string help = Element(question_.list3, Found());
    // A column may lack a help text; the point below is taken all the same.
    if (help.empty()) help = kNoHelp;
    AUTREREP(m_, play_, Action::Help, {18, 0}, help);
    // Sets the title near the middle of the help line: 43 characters give column (43 - 3) / 2 =
    // 20. The limits hold it between columns 1 and 40 for very short or long texts.
    m_.screen.Print({26, std::clamp(Nearest((Length(help) - 3) / 2.0), 1, 40)}, {kLightGreen}, " AIDE ");
    Score(m_, play_, -1);
    return true;
  }

  bool Try(char letter) override {
    if (letter != Sought()) {
      RefuseWithBeep(m_, play_, {20, 50});
      return false;
    }
    Score(m_, play_, 5);
    found_row_.Draw(m_, Found(), letter);
    return true;
  }

  void Close() override { CONTINUE(m_); }

  void DrawGrid() {
    for (int col = 0; col < Size(); ++col) {
      for (int row = 0; row < height_; ++row) {
        // The horizontal place comes from the found row, so a right letter appears in line with
        // the column it was hidden in.
        const Point at{found_row_.PlaceOf(col).x, 180 + 20 * row};
        // The two lines from this corner run 20 up and 30 left, the same as the steps from cell to
        // cell, so they join up into a grid.
        const Point corner = at + Point{26, 16};
        LETTRES(m_, columns_[col][row], at, {1, kYellow});
        m_.draw.Line(corner + Point{0, -20}, corner, kLightGreen);
        m_.draw.Line(corner + Point{-30, 0}, corner, kLightGreen);
      }
    }
  }

  const int height_ = Count(question_.list1);
  const LetterRow found_row_{{CentredX(30 * Size()), 310}, 30, {1, kBlack, kLightRed}};
  Words columns_;
};

}  // namespace

Outcome PlayLetterGrid(Machine& m, Play& play, const Question& question) {
  return LetterGrid(m, play, question).Run();
}

}  // namespace preau::wordquiz
