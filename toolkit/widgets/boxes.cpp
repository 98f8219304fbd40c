/*
 * Draws line frames and blank rectangles by printing strings at cell positions, the ink being set
 * once before the first print and left in force.
 */
#include "toolkit/widgets/boxes.h"

#include <algorithm>

namespace preau {
namespace {

// `signs` holds the four corners, row by row, then the horizontal and the vertical line.
void DrawLines(Screen& screen, Area area, std::string_view signs) {
  const auto [cols, rows] = area;
  // Both edge columns belong to the area: columns 1 to 10 leave a run of 8 signs between the
  // corners.
  const std::string run = Repeat(signs[4], cols.right - cols.left - 1);
  screen.Print({rows.top, cols.left}, signs[0] + run + signs[1]);
  screen.Print({rows.bottom, cols.left}, signs[2] + run + signs[3]);
  for (int row = rows.top + 1; row < rows.bottom; ++row) {
    screen.Print({row, cols.left}, signs.substr(5));
    screen.Print({row, cols.right}, signs.substr(5));
  }
}

}  // namespace

void DrawFrame(Machine& m, Frame style, Area area, Ink ink) {
  m.screen.SetInk(ink);
  if (style == Frame::Single) DrawLines(m.screen, area, "┌┐└┘─│"_cp);
  if (style == Frame::Double) DrawLines(m.screen, area, "╔╗╚╝═║"_cp);
  if (style == Frame::Cleared) EFFACE(m, area, ink);
}

void EFFACE(Machine& m, Area area, Ink ink) {
  m.screen.SetInk(ink);
  // Clipped on the right only: columns 78 to 85 on a screen 80 wide give 3 blanks. An empty string
  // stops the loop below before it prints.
  const std::string blanks = Blanks(std::min(area.cols.right, m.screen.Width()) - area.cols.left + 1);
  const int bottom = std::min(area.rows.bottom, m.screen.Height());
  for (int row = area.rows.top; row <= bottom && !blanks.empty(); ++row) {
    m.screen.Print({row, area.cols.left}, blanks);
  }
}

}  // namespace preau
