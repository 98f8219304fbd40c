/*
 * Reads a theme's grid file and compares saved boards with it. LoadThemeGrid takes the items
 * strictly in file order, and the question types come last because the board's states are worked
 * out from them and the cells already read. Fits must hold before Resumed is called, since Resumed
 * looks up each cell of the theme in the saved board.
 */
#include "wordquiz/theme.h"

#include <algorithm>

#include "toolkit/platform/display.h"
#include "toolkit/platform/text.h"

namespace preau::wordquiz {
namespace {

constexpr int kMostQuestions = 25;
constexpr int kMostFills = 20;
constexpr int kMostCaptions = 4;
constexpr int kPixelHeight = 480;

Colour ReadColour(ItemReader& items) { return ColourOf(items.Integer(0, kColourCount - 1)); }
int ReadX(ItemReader& items) { return items.Integer(0, kPixelWidth - 1); }
int ReadY(ItemReader& items) { return items.Integer(0, kPixelHeight - 1); }

BigTitle ReadTitle(ItemReader& items) {
  const std::string text = items.String();
  const std::string style = items.String();
  // The first digit and the last two are read apart: 214 gives style 2 and colour 14.
  items.Require(Length(style) >= 2 && IsDigit(style.front()), "style du titre illisible");
  const int colour = NumberIn(style.substr(style.size() - 2));
  // The file has y before x here, so y is read on its own line first.
  const int y = ReadY(items);
  return {text, style.front() - '0', ColourOf(colour), {ReadX(items), y}};
}

// Braces evaluate from left to right, which keeps the reads in file order; parentheses would not
// promise it.
Fill ReadFill(ItemReader& items) { return {ReadColour(items), {ReadX(items), ReadY(items)}}; }

// A cell whose question is not in the list of types is a wall.
void ReadTypes(ItemReader& items, Theme& theme) {
  // One more than the most questions, so that cell value 0 has an entry, which stays a wall.
  std::vector<QuestionType> types(kMostQuestions + 1, kWall);
  theme.question_count = items.Integer(1, kMostQuestions);
  for (int question = 1; question <= theme.question_count; ++question) {
    types[question] = QuestionType{items.Integer(0)};
  }
  for (const GridCell& cell : theme.cells) theme.board.states.push_back(types[cell.question]);
}

}  // namespace

bool Theme::Fits(const Board& saved) const { return saved.columns == board.columns && saved.rows == board.rows; }

Board Theme::Resumed(const Board& saved) const {
  Board resumed = board;
  for (int cell = 0; cell < Count(cells); ++cell) {
    // Takes nothing but done marks from the saved board, and a wall of the theme stays a wall.
    if (saved.states[cell] == kDone && board.states[cell] != kWall) resumed.states[cell] = kDone;
  }
  return resumed;
}

bool Theme::IsFinished(const Board& played) const {
  const auto done = std::ranges::count(played.states, kDone);
  // A grid with fewer cells than questions must have an end too.
  return done >= question_count || done + std::ranges::count(played.states, kWall) == Count(cells);
}

Theme LoadThemeGrid(Folder& files, const std::string& base) {
  return files.Read(base + "g.krv", [&](ItemReader& items) {
    Theme theme{base, {items.Integer(1, kMostColumns), items.Integer(1, kMostRows)}};
    theme.cells.resize(theme.board.columns * theme.board.rows);
    for (GridCell& cell : theme.cells) cell = {items.Integer(0, kMostQuestions), ReadColour(items)};
    theme.title = ReadTitle(items);
    theme.picture = items.String();
    theme.fills = items.List(0, kMostFills, ReadFill);
    // Row first here, whereas the grid's size gives columns first.
    theme.start = theme.board.CellAt({items.Integer(1, theme.board.rows), items.Integer(1, theme.board.columns)});
    theme.captions = items.Strings(items.Integer(0, kMostCaptions));
    ReadTypes(items, theme);
    return theme;
  });
}

}  // namespace preau::wordquiz
