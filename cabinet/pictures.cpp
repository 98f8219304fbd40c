/*
 * Paints what lies in an open drawer, in pixels counted from the drawer's corner. `DrawContent`
 * lays a blue ground that wipes the closed front, then draws the treasures as mosaics of tiles,
 * the arrows and the bomb with turtle strokes and floods, and an empty drawer with plain lines.
 * Nothing is remembered between calls, so a drawer can be painted again at any time.
 */
#include "cabinet/pictures.h"

#include <span>
#include <string_view>

namespace preau::cabinet {
namespace {

// Stays within the outline of the front, which is 76 by 22, and has `kMiddle` at its centre.
constexpr Rect kInside{{2, 1}, {74, 21}};
constexpr Point kMiddle{38, 11};

/// In a mosaic each letter is a tile of the colour of that rank, and a dot is no tile.
constexpr std::string_view kTileLetters = "kBGCRMbsSlgcrmyw";

constexpr auto kBooklet = std::to_array<std::string_view>({
    ".ggggggggggggggggggggg..",
    ".gGGGGGGGGGGGGGGGGGGGgw.",
    ".gGGGGGGGGGGGGGGGGGGGgww",
    ".gGGyyyyyyyyyyyyyyyGGgww",
    ".gGGGGGGGGGGGGGGGGGGGgww",
    ".gGGGwwwGGGwwwGGwwwGGgww",
    ".gGGwGGGGGwGGGGGwGGwGgww",
    ".gGGwGGGGGwGGGGGwGGwGgww",
    ".gGGwGGGGGwGGGGGwwwGGgww",
    ".gGGwGGGGGwGGGGGwGGGGgww",
    ".gGGGwwwGGGwwwGGwGGGGgww",
    ".gGGGGGGGGGGGGGGGGGGGgww",
    ".gGGyyyyyyyyyyyyyyyGGgww",
    ".gGGGGGGGGGGGGGGGGGGGgww",
    ".gggggggggggggggggggggww",
    "..wwwwwwwwwwwwwwwwwwwwww",
});

constexpr auto kCrown = std::to_array<std::string_view>({
    "...........www...........",
    "ww.........www.........ww",
    "ww...ww.....y.....ww...ww",
    ".y...ww....yyy....ww...y.",
    ".yy...y....yyy....y...yy.",
    ".yy...yy..yyyyy..yy...yy.",
    ".yyy.yyy..yyyyy..yyy.yyy.",
    "..yyyyyyyyyyyyyyyyyyyyy..",
    "..yyyyyyyyyyryyyyyyyyyy..",
    "..yyyGGyyyyrrryyyyGGyyy..",
    "...yyGGyyyyrrryyyyGGyy...",
    "...yyyyyyyyyryyyyyyyyy...",
    "...yyyyyyyyyyyyyyyyyyy...",
    "...bbbbbbbbbbbbbbbbbbb...",
    "...yyyyyyyyyyyyyyyyyyy...",
});

constexpr auto kDiamond = std::to_array<std::string_view>({
    ".....wwwwwwwwwwwww.....",
    "....wcwCCCwcwCCCwcw....",
    "...wcccwCwcccwCwcccw...",
    "..wcccccwcccccwcccccw..",
    ".wwwwwwwwwwwwwwwwwwwww.",
    "..wCCCCwcccccccwCCCCw..",
    "...wCCCwcccccccwCCCw...",
    "....wCCCwcccccwCCCw....",
    ".....wCCwcccccwCCw.....",
    "......wCCwcccwCCw......",
    ".......wCwcccwCw.......",
    "........wCwcwCw........",
    ".........wwcww.........",
    "..........www..........",
    "...........w...........",
});

// Here k makes black tiles, while the dots let the drawer's blue through.
constexpr auto kChest = std::to_array<std::string_view>({
    "....bbbbbbbbbbbbbbbb....",
    "...bkkkkkkkkkkkkkkkkb...",
    "..bkkkkkkkyywykkkkkkkb..",
    "..bkkkkyywyyyyyrykkkkb..",
    "..bkkyyyyyygyyyyyyykkb..",
    "..byywyryyyyyywyycyyyb..",
    "..yyyyyyyywyyyyyyyyyyy..",
    "..kkkkkkkkkkkkkkkkkkkk..",
    "..bbybbbbbyyyybbbbbybb..",
    "..bbybbbbbykkybbbbbybb..",
    "..bbybbbbbykkybbbbbybb..",
    "..kkykkkkkyyyykkkkkykk..",
    "..bbybbbbbbbbbbbbbbybb..",
    "..bbybbbbbbbbbbbbbbybb..",
    "..bbybbbbbbbbbbbbbbybb..",
});

/// A tile is two pixels wide, which makes it nearly square on this screen.
void DrawMosaic(Machine& m, Point middle, std::span<const std::string_view> rows) {
  // At two pixels a tile, half the width in pixels equals the count of tiles: the booklet, 24 by
  // 16, starts 24 left of the middle and 8 above.
  const Point corner = middle + Point{-Length(rows.front()), -Count(rows) / 2};
  for (int y = 0; y < Count(rows); ++y) {
    for (int x = 0; x < Length(rows[y]); ++x) {
      if (rows[y][x] == '.') continue;
      const Point at = corner + Point{2 * x, y};
      // The rank in `kTileLetters` is the colour's number, so y gives 14. A new letter has to be
      // added there first.
      m.draw.Line(at, at + Point{1, 0}, ColourOf(static_cast<int>(kTileLetters.find(rows[y][x]))));
    }
  }
}

void DrawArrow(Machine& m, Point middle, std::string_view outline) {
  m.draw.MovePen(middle);
  m.draw.Turtle("S4 C14 " + std::string(outline));
  // The flood spreads from the middle until it meets yellow, so the outline must be yellow and
  // close around that point. A gap would let the flood out.
  m.draw.Flood(middle, kYellow, kYellow);
}

void DrawBomb(Machine& m, Point corner) {
  const Point centre = corner + kBombCentre;
  m.draw.Circle(centre, 12, kGrey);
  // This flood stops only at grey and would cover the white glint, which is therefore drawn after
  // it.
  m.draw.Flood(centre, kBlack, kGrey);
  m.draw.Line(centre + Point{2, -3}, centre + Point{6, -2}, kWhite);
  m.draw.MovePen(corner + kFuseEnd);
  // Counted from `kFuseEnd`, the fuse stays between y = -2 and 0, the height of the sparks in
  // `ShowExplosion`, and stops at x = 26, next to the ball's edge at 27.
  m.draw.Turtle("S4 C15 BU1 R4 E1 R5 F1 R3 F1 R5 E1 R2 E1 R2");
  m.draw.FillBox({centre + Point{-15, 2}, centre + Point{-10, 4}}, kGrey);
  m.draw.MovePen(corner + kFuseEnd);
  // N brings the pen back after a stroke, so the flame's strokes all leave from one point.
  m.draw.Turtle("BU1 BL1 C14 NU3 ND2 NL7 C12 NM-6,-2 NM-6,2 NM+5,-3");
}

void DrawEmptyDrawer(Machine& m, Point corner) {
  // Set in by 12 pixels at the sides and by 4 above and below, so the slanting lines are
  // symmetrical.
  const Rect bottom{corner + Point{14, 5}, corner + Point{62, 17}};
  const Rect rim{corner + kInside.from, corner + kInside.to};
  m.draw.Box(bottom, kWhite);
  m.draw.Line(rim.from, bottom.from, kWhite);
  m.draw.Line(rim.to, bottom.to, kWhite);
  m.draw.Line({rim.to.x, rim.from.y}, {bottom.to.x, bottom.from.y}, kWhite);
  m.draw.Line({rim.from.x, rim.to.y}, {bottom.from.x, bottom.to.y}, kWhite);
}

}  // namespace

void DrawContent(Machine& m, Point corner, Content content) {
  m.draw.FillBox({corner + kInside.from, corner + kInside.to}, kInsideColour);
  const Point middle = corner + kMiddle;
  switch (content) {
    case Content::Booklet: DrawMosaic(m, middle, kBooklet); break;
    case Content::Crown: DrawMosaic(m, middle, kCrown); break;
    case Content::Diamond: DrawMosaic(m, middle, kDiamond); break;
    case Content::Chest: DrawMosaic(m, middle, kChest); break;
    // Each arrow points the way in which its hint counts.
    case Content::ColumnHint: DrawArrow(m, middle, "BM-24,-2 R28 U4 M+22,6 M-22,6 U4 L28 U4"); break;
    // Counted from the middle, the pen starts at (-5, -8), turns at the tip (0, 8) and comes back
    // to its start, which closes the outline for the flood.
    case Content::RowHint: DrawArrow(m, middle, "BM-5,-8 R10 D9 R10 M-15,7 M-15,-7 R10 U9"); break;
    // Takes the corner, not the middle, because `kFuseEnd` and `kBombCentre` are measured from
    // there.
    case Content::Bomb: DrawBomb(m, corner); break;
    case Content::Nothing: DrawEmptyDrawer(m, corner); break;
  }
}

}  // namespace preau::cabinet
