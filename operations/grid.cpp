/*
 * Lets a pupil choose an operation from a grid of cells, each in the colour of the level reached.
 * ChooseOperation draws the grid, shows an explanation over it until a key is pressed, and then
 * leaves the choice to Choose, which uses the paint function to show or remove the cursor and
 * GridStep to follow the arrow keys. A kind is the number of a cell, counted row by row from the
 * top left. The floods of colour stop at black, so the positions here must fit the lines of the
 * picture loaded from the file.
 */
#include "operations/grid.h"

#include <array>

#include "toolkit/widgets/choice.h"
#include "toolkit/widgets/page.h"

namespace preau::operations {
namespace {

// With 13 columns, the 26 kinds that share a sign fill exactly two rows.
constexpr int kColumns = 13;
constexpr Point kCellSize{48, 54};
// Where a cell's flood starts, from its corner: low on the right, but inside the 48 by 54 pixels
// of the cell.
constexpr Point kInsideCell{40, 49};
constexpr Point kFirstLegend{478, 470};
constexpr int kLegendPitch = 15;

// Indexed by level. Black stands for level 0, which has no place in the legend.
constexpr std::array<Colour, kTopLevel + 1> kLevelColours = {
    kBlack, kBlue, kLightBlue, kGreen, kLightGreen, kMagenta, kLightMagenta, kCyan, kLightCyan, kBrown, kYellow};

// Kind 17 is in column 4 of row 1, counting from 0, so its corner is at 192, 55.
Point CornerOf(int kind) { return {kCellSize.x * (kind % kColumns), kCellSize.y * (kind / kColumns) + 1}; }

void DrawOperationGrid(Machine& m, const Pupil& pupil) {
  // The picture must come first, since its black lines keep the floods below within their cells.
  m.draw.LoadPlane(m.files.ReadBytes("grille.bas"));
  m.draw.FillBox({{623, 0}, {639, 479}}, kBlack);
  // Prints one character per text row down the last column, so the blanks matter: they bring each
  // sign level with its own two rows of cells.
  for (int row = 1; const char sign : std::string_view(" ++++   ----   xxxx   :::: ")) {
    m.screen.Print({row++, 80}, {kYellow}, std::string{sign});
  }
  for (int level = 1; level <= kTopLevel; ++level) {
    m.draw.Flood(kFirstLegend + Point{kLegendPitch * (level - 1), 0}, kLevelColours[level], kBlack);
  }
  for (int kind = 0; kind < kKindCount; ++kind) {
    // The level is used as an index, so it must lie between 0 and kTopLevel.
    m.draw.Flood(CornerOf(kind) + kInsideCell, kLevelColours[pupil.levels[kind]], kBlack);
  }
}

void ExplainGrid(Machine& m) {
  constexpr Rect kBanner{{0, 176}, {639, 256}};
  // Taken before anything is drawn over the grid, so that the Put at the end restores it without
  // another round of floods.
  const Patch under = m.draw.Grab(kBanner);
  m.draw.FillBox(kBanner, kBlack);
  ShowPage(m, {Cell{13, 1}, Ink{kLightCyan},
               "  Dans la fenêtre en bas à gauche, tu trouveras des précisions sur l'opération"_cp,
               "  sélectionnée. Le chiffre entre parenthèses t'indiquera le niveau de diffi-  "_cp,
               "  culté de cette opération. (1) est le plus facile. Presse une touche.        "_cp});
  // The frame comes after the text, because the text starts in column 1, where the left edge of
  // the frame runs.
  m.draw.Box(kBanner, kLightCyan);
  m.keyboard.Wait();
  m.draw.Put(kBanner.from, under);
}

/// Describes a kind in the window at the bottom left.
void PRECISOP(Machine& m, int kind) {
  const auto [upper, lower] = DescriptionOf(kind);
  // Wipes the previous description, which may have been longer than the new one.
  m.draw.FillBox({{0, 433}, {336, 479}}, kWhite);
  ShowPage(m, {Block{28, 2}, Ink{kYellow}, upper, lower});
}

void DrawGridCursor(Machine& m, int kind, Colour colour) {
  const Point corner = CornerOf(kind);
  // Two boxes, one inside the other, make a frame 2 pixels thick. Removing the cursor means
  // drawing the same frame in white, so its place must not depend on the colour.
  m.draw.Box({corner, corner + Point{46, 52}}, colour);
  m.draw.Box({corner + Point{1, 1}, corner + Point{45, 51}}, colour);
}

// Up and Down run through the whole grid and keep the column, while Left and Right go round within
// the row: Left from 13 gives 25, and Right from 12 gives 0.
Step GridStep(Key key, int kind) {
  const int row_start = kind - kind % kColumns;
  switch (key) {
    // Adding kKindCount keeps the sum from going below 0, where % would give a negative kind. From
    // 5, with 104 kinds, it gives 96, the same column of the last row.
    case Key::Up: return {(kind + kKindCount - kColumns) % kKindCount};
    case Key::Down: return {(kind + kColumns) % kKindCount};
    case Key::Left: return {row_start + (kind + kColumns - 1) % kColumns};
    case Key::Right: return {row_start + (kind + 1) % kColumns};
    default: return {kind};
  }
}

}  // namespace

std::optional<int> ChooseOperation(Machine& m, const Pupil& pupil) {
  DrawOperationGrid(m, pupil);
  ExplainGrid(m);
  // Only the cell gaining the highlight changes the description. The one losing it just gets its
  // white frame back.
  const auto paint = [&](int kind, bool highlighted) {
    if (highlighted) PRECISOP(m, kind);
    DrawGridCursor(m, kind, highlighted ? kLightRed : kWhite);
  };
  return Choose(m, {}, 0, paint, GridStep).Item();
}

}  // namespace preau::operations
