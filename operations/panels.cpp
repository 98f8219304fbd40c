/*
 * Draws the title panel and the score panel, and keeps the scores up to date. DrawScorePanel
 * paints the background, the frames and the labels; SCORE and CHIFSCOR then write over it at fixed
 * places, so it has to come first. The drawings for points are strings of pen strokes, played one
 * after the other from a cell's corner.
 */
#include "operations/panels.h"

#include <array>

#include "operations/assessment.h"
#include "operations/fonts.h"

namespace preau::operations {
namespace {

constexpr Lettering kScoreLettering{1, kWhite, kBlue};

/// The drawing strings of a cell of points. Each goes on from where the one before left the pen.
struct PointsDrawing {
  std::string_view paint;
  std::string_view digit;
  std::string_view scale;
  std::string_view face;
};

// Between its scale and its face, every gauge has the same tube and bulb.
constexpr std::string_view kGaugeOutline = "D4F1D1F2R1F1R4E1R1E2U1E1U4H1U1H2L1H1U17H1L2g1";

// The row's index is the number of points, from 0 to kFullPoints. Any other number makes at()
// throw in CHIFSCOR.
constexpr std::array<PointsDrawing, kFullPoints + 1> kPointsDrawings = {{
    {"br1bd1 p8,15", "BD13Br5 D6F1R2E1U6H1L2", "Bu12BR11 D3NR1D3NR1D3NR1D3NR1D3NR3D2G1L1G2D1G1",
     "BD21BR1l2d1l1g1   bU2BR6R2D1R1F1 BD4bL2H2L2G2 bl1p12,15"},
    {"br1bd1 p5,15", "BD13Br5 e3d10", "Bu18BR11 D3NR1D3NR1D3NR1D3NR3D3NR1D2G1L1G2D1G1",
     "BD22BR1l2d1l1     bU1BR5R2D1R1   BD4bL2H1L2G1 bl1p12,15"},
    {"br1bd1 p1,15",
     "BD10Br5 r2e1l2E2R3F1NL4D1R1D1L1D1NR1D M-6,+6 R1 m+6,-6"
     "D1G5R5D1L7",
     "Bu17BR13 D3NR1D3NR1D3NR3D3NR1D3NR1D2G1L1G2D1G1", "BD22D1l1u1l1   br5D1R1U1R1 bd4bl1l5 bl1p12,15"},
    {"br1bd1 p3,15",
     "BD7Br5 r3U1L2E2R4F1NL5F1NL2D1NL2D1NL2G1NL2G1L3D1R4G1R2"
     "F1NL2D1NL2D1NL2G1NL2D1L7F1NR4U3L2D1R3",
     "Bu14BR10 D3NR1D3NR3D3NR1D3NR1D3NR1D2G1L1G2D1G1", "BD22D1l1u1l1   br5D1R1U1R1 bd4bl1g1l2h1 bl1p12,15"},
    {"br1bd1 p2,15",
     "BD1Br9 r2D14R2D2L2D4L2U4L9U2 M+9,-14 BD3D11L7 M+7,-11be1 "
     "p14,14 l1 M-7,11 l1 M+7,-11",
     "BE1BR10 D3NR3D3NR1D3NR1D3NR1D3NR1D2G1L1G2D1G1", "BD22r1l1u1H1   br6G1D1L1 bd4e2g2l2h2 bl1p12,15"},
}};

// Cells lie side by side, 32 pixels wide, and share their edges: place 2 goes from x = 64 to x =
// 96.
Rect PointsCell(int place) { return {{32 * place, 426}, {32 * (place + 1), 463}}; }

}  // namespace

void DrawTitlePanel(Machine& m) {
  m.draw.FillBox({{80, 60}, {560, 220}}, kYellow);
  MESSAGEL(m, "VOLTIAL", {50, 125}, {3, kBlue, kYellow});

  constexpr Lettering kSubtitle{1, kYellow, kLightBlue};
  m.draw.FillBox({{50, 250}, {595, 300}}, kLightBlue);
  MESSAGEC(m, "104", {40, 255}, kSubtitle);
  MESSAGEL(m, " OPERATIONS TOUTES PRETES", {72, 260}, kSubtitle);
  MESSAGEL(m, "ET DES DIZAINES SUR MESURE", {40, 280}, kSubtitle);
}

void DrawScorePanel(Machine& m, std::optional<int> level, int score, int record) {
  m.draw.FillBox({{0, 382}, {619, 479}}, kBlue);
  m.draw.Box({{0, 382}, {320, 463}}, kWhite);
  // Without a level there is no number to show, and the label below changes to "SURMES".
  if (level) MESSAGEC(m, SignedNumber(*level), {65, 396}, kScoreLettering);
  MESSAGEL(m, level ? "VIT" : "SURMES", {-15, 402}, kScoreLettering);
  MESSAGEL(m, "SCORE", {128, 402}, kScoreLettering);
  SCORE(m, 0, score);
  for (int place = 0; place < kSeriesLength; ++place) m.draw.Box(PointsCell(place), kWhite);

  m.draw.Box({{320, 382}, {619, 463}}, kWhite);
  MESSAGEL(m, "TOTAL", {330, 402}, kScoreLettering);
  MESSAGEL(m, "RECORD", {330, 442}, kScoreLettering);
  MESSAGEC(m, SignedNumber(record), {460, 436}, kScoreLettering);
}

void SCORE(Machine& m, int points, int score) {
  MESSAGEC(m, SignedNumber(points), {240, 396}, kScoreLettering);
  MESSAGEC(m, SignedNumber(score), {460, 396}, kScoreLettering);
}

void CHIFSCOR(Machine& m, int place, int points) {
  const Rect cell = PointsCell(place);
  const auto& [paint, digit, scale, face] = kPointsDrawings.at(points);
  // The frame comes before the strokes because the first of them fills the cell, and the fill
  // needs a closed edge to stop at.
  m.draw.Box(cell, kWhite);
  // The strokes are relative moves, so this corner places the whole drawing. The order of the list
  // matters too: each string starts where the last one left the pen, and the shared outline only
  // fits between the scale and the face.
  m.draw.MovePen(cell.from);
  for (const std::string_view strokes : std::initializer_list<std::string_view>{
           "s4", paint, "s4 c14", digit, "s4  c15", scale, kGaugeOutline, face}) {
    m.draw.Turtle(strokes);
  }
}

}  // namespace preau::operations
