/*
 * Draws the tower, the climber and the bomb. Heights all come from FloorOf, and a climber's
 * position is the top left corner of its box, from which the bomb and the blast take their height.
 * EnterDungeon must come first, because it gives kNight and kChalk the colours the picture relies
 * on.
 */
#include "mentalgames/dungeon/scenery.h"

#include "toolkit/widgets/prompts.h"

namespace preau::mentalgames {
namespace {

constexpr int kStoreys = 4;
constexpr int kLeftWall = 485;
constexpr int kRightWall = kPixelWidth - 1;
constexpr int kGround = 47;
/// Each staircase ends here, under the opening in the ceiling.
constexpr int kTopStair = 605;
constexpr int kClimberHeight = 11;

constexpr int kBlastRadius = 150;
// The blast pauses after every fifth of its 150 rings: 30 pauses of 0.04 s.
constexpr Seconds kBlastLength = 1.2s;

// Storey 0 gives the ground itself. kStair.y is negative, so lower storeys get larger values: with
// 10 stairs, storey 4 has its floor at 47 + 80 = 127.
int FloorOf(int storey, int stairs) { return kGround - storey * stairs * kStair.y; }

void DrawExitPanel(Machine& m) {
  m.draw.FillBox({{kLeftWall, 0}, {kRightWall, kGround - 1}}, kGreen);
  m.draw.FillBox({{564, 23}, {kRightWall, kGround - 1}}, kNight);
  m.draw.FillBox({{564, 23}, {kRightWall, 35}}, kBlue);
  m.draw.Plot({571, 27}, kBlue);
  // The word SORTIE.
  m.draw.Turtle(
      "s4 c14 D1 R1 U1 BU1 BR1 R4 BD6 L4 BU3 R3 BR1 BD1 R1 D1 L1"
      "br6 U4 R1 D4  BD1 BR1 R3 BR1 BU1 U4 R1 D4 BU5 BL2 L3"
      "BR10 D6 R1 U6 R4 BR1 BD1 D1 R1 U1 BD4 D1 L1 U1 BU1 BL1 L1 u1 R1 L3"
      "BR9 BU3 R6 L3 D6 R1 U6   BR7 D6 R1 U6"
      "BR11 L5 D6 R5 L4 U5 D2 R2");
}

}  // namespace

void EnterDungeon(Machine& m) {
  m.screen.SetMode(Mode::Graphics200);
  m.draw.SetPalette(kNight, kStandardPalette[kBlack]);
  m.draw.SetPalette(kChalk, kStandardPalette[kWhite]);
}

// Only the palette changes, so text already on the screen takes the new colours without being
// printed again.
void ShowTextAs(Machine& m, Ink ink) {
  m.draw.SetPalette(kWhite, kStandardPalette[ink.fg]);
  m.draw.SetPalette(kBlack, kStandardPalette[ink.bg]);
}

void DrawTower(Machine& m, int stairs) {
  DrawExitPanel(m);
  for (int storey = 1; storey <= kStoreys; ++storey) {
    const int ceiling = FloorOf(storey - 1, stairs);
    const int floor = FloorOf(storey, stairs);
    m.draw.Box({{kLeftWall, ceiling}, {kRightWall, floor}}, kChalk);
    // Opened after the box, whose top edge would close it again. That edge is also the floor of
    // the storey above.
    m.draw.Line({565, ceiling}, {609, ceiling}, kNight);
    Point stair{kTopStair - stairs * kStair.x, floor};
    // The loop moves before it draws, so the last stair starts at kTopStair, level with the
    // ceiling.
    for (int i = 0; i < stairs; ++i) {
      stair = stair + kStair;
      m.draw.Line(stair, stair + Point{kStair.x, 0}, kChalk);
    }
  }
}

// Half a stair before the first one, with the feet just above the floor: 10 stairs give (542,
// 116).
Point FootOfTower(int stairs) {
  return {kTopStair - stairs * kStair.x - kStair.x / 2, FloorOf(kStoreys, stairs) - kClimberHeight};
}

void DrawClimber(Machine& m, Point at) {
  // Leaves no visible mark on the night background, but puts the pen where the turtle drawing
  // starts.
  m.draw.Plot(at, kNight);
  m.draw.Turtle("s4 c6 BR2 R2 d1 L2 R1 D2 L2 R4 BR1 BD1 D2 BD1 BL1 L4 BL1 BU1 U2 BD6 D0 R1 U3 R3 D3 R1");
}

void WipeClimber(Machine& m, Point at) { m.draw.FillBox({at, at + Point{7, kClimberHeight - 1}}, kNight); }

void DrawBomb(Machine& m, Point climber) {
  const Point centre{621, climber.y + 5};
  m.draw.Circle(centre, 12, kLightRed);
  m.draw.Flood(centre, kLightRed, kLightRed);
  for (const Point fuse : {Point{-8, 5}, Point{-19, 4}, Point{-30, 5}}) {
    m.draw.Line(centre + fuse, centre + fuse + Point{-10, 0}, kLightRed);
  }
}

// Centred on the right edge of the screen, so only the left half of the rings shows.
void Explode(Machine& m, Point climber) {
  const Point centre{kRightWall, climber.y};
  m.draw.Plot(centre, kYellow);
  for (int radius = 1; radius <= kBlastRadius; ++radius) {
    m.draw.Circle(centre, radius, kYellow);
    // A few rings a frame: an old computer could not show each one in that time.
    if (constexpr int kRings = 5; radius % kRings == 0) DELAI(m, kBlastLength * kRings / kBlastRadius);
  }
}

}  // namespace preau::mentalgames
