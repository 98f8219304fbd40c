/*
 * Paints the cabinet, its numbers, the operations and the explosion in screen pixels, and changes
 * nothing in the `Cabinet` it is given. Drawer positions come from `CornerOf`, which sets them 80
 * pixels apart across and 24 down. `DrawCabinet` has to come first, as the other drawer functions
 * paint on top of its wood.
 */
#include "cabinet/drawing.h"

#include <cmath>

#include "cabinet/pictures.h"
#include "toolkit/widgets/glyphs.h"
#include "toolkit/widgets/prompts.h"

namespace preau::cabinet {
namespace {

constexpr Colour kWood = kBrown;
constexpr Rect kBody{{32, 0}, {352, 160}};
constexpr Point kFrontSize{76, 22};
constexpr Point kKnob{38, 5};

void DrawFigures(Machine& m, std::string_view text, Point at, GlyphStyle style) {
  for (const char character : text) {
    CHIFFRES(m, character, at, style);
    at.x += 4 * style.scale;
  }
}

/// The cornice and the feet: a block of wood hanging from `top`, that flares out towards its upper edge.
void DrawMoulding(Machine& m, int left, int right, int top, int flare) {
  constexpr int kHeight = 16;
  for (int y = 0; y <= kHeight; ++y) {
    // The edge follows a quarter circle: with a flare of 32 the overhang is 32 at y = 0, 4 at y =
    // 8 and nothing at y = 16.
    const double rise = 1 - static_cast<double>(y) / kHeight;
    const int overhang = Nearest(flare * (1 - std::sqrt(1 - rise * rise)));
    m.draw.Line({left - overhang, top + y}, {right + overhang, top + y}, kWood);
  }
}

void DrawDrawer(Machine& m, Point corner) {
  m.draw.Box({corner, corner + kFrontSize}, kCyan);
  m.draw.Circle(corner + kKnob, 4, kWhite);
}

void ShowKeyNumber(Machine& m, const Cabinet& cabinet, int drawer, Colour front) {
  DrawFigures(m, SignedNumber(cabinet.drawers[drawer].key_number), CornerOf(drawer) + Point{6, 11},
              {.scale = 4, .colour = kYellow, .background = front});
}

}  // namespace

void DrawCabinet(Machine& m) {
  m.draw.FillBox(kBody, kWood);
  DrawMoulding(m, kBody.from.x, kBody.to.x, kBody.from.y, 32);
  for (const int foot : {48, 304}) DrawMoulding(m, foot, foot + 32, kBody.to.y, 16);
  for (int drawer = 0; drawer < kDrawerCount; ++drawer) DrawDrawer(m, CornerOf(drawer));
}

void ShowDrawerNumbers(Machine& m, const Cabinet& cabinet) {
  for (int drawer = 0; drawer < kDrawerCount; ++drawer) ShowKeyNumber(m, cabinet, drawer, kWood);
}

void ShowStartNumber(Machine& m, std::optional<int> number) {
  // Wiped first, since a shorter number would leave figures of a longer one beside it.
  m.draw.FillBox({{128, 1}, {240, 16}}, kWood);
  if (!number) return;
  const std::string digits = std::to_string(*number);
  // Figures are 32 pixels apart, so three fill 144 to 240 and two fill 160 to 224, both centred on
  // the cabinet's middle at 192.
  DrawFigures(m, digits, {Length(digits) == 3 ? 144 : 160, 1},
              {.scale = 8, .colour = kWhite, .background = kLightBlue});
}

void ShowOperations(Machine& m, const Operations& operations, int number) {
  constexpr auto kPlaces = std::to_array<Point>(
      {{432, 16}, {432, 24}, {432, 32}, {432, 48}, {532, 16}, {532, 24}, {532, 32}, {532, 48}});
  m.screen.Print({1, 60}, {kWhite}, " OPERATIONS ");
  m.draw.FillBox({{406, 12}, {619, 58}}, kCyan);
  const Results results = ComputeResults(operations, number);
  for (int i = 0; i < Count(operations); ++i) {
    // From 25, the division by 2 has no result and its label stays off the panel.
    if (results[i])
      DrawFigures(m, operations[i].label, kPlaces[i], {.scale = 4, .colour = kBlue, .background = kCyan});
  }
}

void OpenDrawer(Machine& m, const Cabinet& cabinet, int drawer) {
  const Content content = cabinet.drawers[drawer].content;
  DrawContent(m, CornerOf(drawer), content);
  // With the bomb in drawer 13 the hints say column 2 and row 4. They go to separate text rows, so
  // both can stay on show.
  if (content == Content::ColumnHint) {
    m.screen.Print({24, 2}, {kWhite},
                   "La bombe est dans la colonne" + Number(ColumnOf(cabinet.bomb)) + "en partant de la gauche.");
  } else if (content == Content::RowHint) {
    m.screen.Print({25, 2}, {kWhite},
                   "La bombe est dans la ligne" + Number(RowOf(cabinet.bomb)) + "en partant du haut.");
  }
}

void CloseDrawer(Machine& m, const Cabinet& cabinet, int drawer) {
  const Point corner = CornerOf(drawer);
  // The fill comes before the outline and the knob, which it would partly cover. Its light red
  // tells a drawer closed again from one still in its first wood.
  m.draw.FillBox({corner + Point{1, 1}, corner + kFrontSize}, kLightRed);
  DrawDrawer(m, corner);
  ShowKeyNumber(m, cabinet, drawer, kLightRed);
}

void ShowExplosion(Machine& m, int drawer) {
  const Point corner = CornerOf(drawer);
  // The drawer may have been closed again since the bomb was armed.
  DrawContent(m, corner, Content::Bomb);
  // Puts out the flame to the left of the fuse.
  m.draw.FillBox({corner + kFuseEnd + Point{-9, -5}, corner + kFuseEnd + Point{-1, 2}}, kInsideColour);
  for (int burnt = 0; burnt < kFuseLength; ++burnt) {
    const Point spark = corner + kFuseEnd + Point{burnt, 0};
    m.draw.FillBox({spark, spark + Point{1, -2}}, kLightRed);
    m.speaker.Tone(100, kTick);
    // Wipes the spark's first column and the one before it. The second column stays lit until the
    // next spark covers it.
    m.draw.FillBox({spark, spark + Point{-1, -2}}, kInsideColour);
  }
  m.draw.Plot(corner + kBombCentre, kLightRed);
  for (int radius = 3; radius <= 50; ++radius) {
    m.draw.Circle(corner + kBombCentre, radius, kYellow);
    DELAI(m, 0.01s);
  }
  m.screen.Print({3 * RowOf(drawer) + 2, 9 * ColumnOf(drawer) + 1}, {kWhite}, " BOUM ");
}

}  // namespace preau::cabinet
