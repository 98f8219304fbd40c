// A theme's grid file: its cells, its title and how its picture is coloured.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform/folder.h"
#include "wordquiz/board.h"

namespace preau::wordquiz {

struct GridCell {
  int question;
  /// In the opening display.
  Colour colour;
};

struct BigTitle {
  std::string text;
  int scale;
  Colour colour;
  Point at;
};

struct Fill {
  Colour colour = kBlack;
  Point from{};
  Colour border = kBlack;
};

struct Theme {
  /// The stem of its files' names.
  std::string base;
  /// As it is before any question is done.
  Board board{};
  std::vector<GridCell> cells{};
  BigTitle title{};
  std::string picture{};
  std::vector<Fill> fills{};
  int start = 0;
  std::vector<std::string> captions{};
  int question_count = 0;

  /// Whether a saved board can be one of this theme's.
  [[nodiscard]] bool Fits(const Board& saved) const;
  /// The theme's board, with the cells that are done on one that fits.
  [[nodiscard]] Board Resumed(const Board& saved) const;
  [[nodiscard]] bool IsFinished(const Board& played) const;
};

Theme LoadThemeGrid(Folder& files, const std::string& base);

}  // namespace preau::wordquiz
