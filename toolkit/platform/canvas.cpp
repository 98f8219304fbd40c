/*
 * Draws shapes, fills, pictures and one-bit planes into the display's pixel array. Drawing and
 * reading start with RequireGraphics, directly or in a method they call, because a text screen has
 * no pixels to index. Single points go through Set and ColourAt, which test Holds; FillBox, Flood
 * and the plane methods work on runs or on the whole array and keep to its bounds themselves.
 * Shapes end by moving the pen, where a later Turtle string goes on.
 */
#include "toolkit/platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/font.h"
#include "toolkit/platform/text.h"
#include "toolkit/platform/turtle.h"

namespace preau {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr int kRoundHeight = 480;  // At this height a pixel is square.

Rect Ordered(Rect rect) {
  return {{std::min(rect.from.x, rect.to.x), std::min(rect.from.y, rect.to.y)},
          {std::max(rect.from.x, rect.to.x), std::max(rect.from.y, rect.to.y)}};
}

}  // namespace

void Canvas::Plot(Point at, Colour colour) { Line(at, at, colour); }

// Bresenham's line: error weighs the two directions, and a turn can step in x, in y or in both.
// From {0,0} to {3,1} it runs 2, 1, 3, 2 and sets {0,0}, {1,0}, {2,1} and, after the loop, {3,1}.
void Canvas::Line(Point from, Point to, Colour colour) {
  RequireGraphics();
  const int width = std::abs(to.x - from.x);
  const int height = std::abs(to.y - from.y);
  const Point step{from.x < to.x ? 1 : -1, from.y < to.y ? 1 : -1};
  int error = width - height;
  for (Point at = from; at != to;) {
    Set(at, colour);
    const int twice = 2 * error;
    if (twice >= -height) {
      error -= height;
      at.x += step.x;
    }
    if (twice <= width) {
      error += width;
      at.y += step.y;
    }
  }
  Set(to, colour);
  MovePen(to);
}

void Canvas::Box(Rect rect, Colour colour) {
  for (const Point corner : {Point{rect.to.x, rect.from.y}, Point{rect.from.x, rect.to.y}}) {
    Line(rect.from, corner, colour);
    Line(corner, rect.to, colour);
  }
}

void Canvas::FillBox(Rect rect, Colour colour) {
  RequireGraphics();
  const auto [from, to] = Ordered(rect);
  const int left = std::max(from.x, 0);
  // Zero or less when the box lies wholly left or right of the screen, which stops the loop before
  // a row is touched; x from 630 to 700 gives 639 - 630 + 1 = 10.
  const int width = std::min(to.x, kPixelWidth - 1) - left + 1;
  for (int y = std::max(from.y, 0); width > 0 && y <= std::min(to.y, display_.PixelHeight() - 1); ++y) {
    std::fill_n(&display_.Pixel({left, y}), width, colour);
  }
  MovePen(rect.to);
}

void Canvas::Circle(Point centre, int radius, Colour colour) { Arc(centre, radius, colour, 0, kFullTurn); }

// Walks one eighth of a true circle and mirrors it, so the outline has no gap for a fill to leak through.
void Canvas::Arc(Point centre, int radius, Colour colour, double start, double end) {
  RequireGraphics();
  constexpr double kSlack = 1e-3;
  // Angles are judged on the unsquashed circle; only the plotted height shrinks: on 200 lines, 48
  // up becomes 20.
  const double squash = static_cast<double>(display_.PixelHeight()) / kRoundHeight;
  const double sweep = end >= start ? end - start : end - start + kFullTurn;
  const auto plot = [&](int x, int up) {
    // The slack keeps a pixel on the start angle from rounding to just below zero and wrapping to
    // almost a full turn; the two added turns keep fmod's argument positive, since atan2 goes down
    // to minus half a turn.
    const bool on_arc = sweep >= kFullTurn || std::fmod(std::atan2(up, x) - start + kSlack + 2 * kFullTurn,
                                                        kFullTurn) <= sweep + 2 * kSlack;
    if (on_arc) Set(centre + Point{x, -Nearest(up * squash)}, colour);
  };
  // Radius 3 visits (0,3), (1,3) and (2,2), with error at -2, 1 and 2; a negative radius draws
  // nothing.
  for (int low = 0, high = radius, error = 1 - radius; low <= high; ++low) {
    for (const Point sign : {Point{1, 1}, Point{1, -1}, Point{-1, 1}, Point{-1, -1}}) {
      plot(sign.x * low, sign.y * high);
      plot(sign.x * high, sign.y * low);
    }
    if (error >= 0) error -= 2 * --high;
    error += 2 * low + 3;
  }
  MovePen(centre);
}

void Canvas::Flood(Point from, Colour fill, Colour border) {
  RequireGraphics();
  MovePen(from);
  if (!Holds(from)) return;
  // Reached pixels take a mark first: the fill colour may already be there, and does not stop the flood.
  constexpr auto kReached = static_cast<Colour>(kColourCount);
  const auto open = [border](Colour pixel) { return pixel != border && pixel != kReached; };
  std::vector<Rect> runs;
  std::vector<Point> seeds{from};
  // Leaves one seed for each open stretch beside the run: with 3 to 5 and 8 to 9 open, only 3 and
  // 8. The test on left also keeps row[x - 1] inside the row.
  const auto sow = [&](int y, int left, int right) {
    const Colour* const row = &display_.Pixel({0, y});
    for (int x = left; x <= right; ++x) {
      if (open(row[x]) && (x == left || !open(row[x - 1]))) seeds.push_back({x, y});
    }
  };
  while (!seeds.empty()) {
    const Point seed = seeds.back();
    seeds.pop_back();
    Colour* const row = &display_.Pixel({0, seed.y});
    // Two runs can seed the same stretch, so it may be marked by now.
    if (!open(row[seed.x])) continue;
    int left = seed.x;
    int right = seed.x;
    while (left > 0 && open(row[left - 1])) --left;
    while (right < kPixelWidth - 1 && open(row[right + 1])) ++right;
    std::fill(row + left, row + right + 1, kReached);
    runs.push_back({{left, seed.y}, {right, seed.y}});
    if (seed.y > 0) sow(seed.y - 1, left, right);
    if (seed.y < display_.PixelHeight() - 1) sow(seed.y + 1, left, right);
  }
  // Replaces the marks, which have the same value as kPlatformWhite and must not outlast the call.
  for (const Rect run : runs) std::fill_n(&display_.Pixel(run.from), run.to.x - run.from.x + 1, fill);
}

void Canvas::Turtle(std::string_view commands) {
  RequireGraphics();
  FollowDrawingString(*this, display_.pen, commands);
}

Colour Canvas::ColourAt(Point at) const {
  RequireGraphics();
  return Holds(at) ? display_.Pixel(at) : kBlack;
}

Patch Canvas::Grab(Rect rect) const {
  const auto [from, to] = Ordered(rect);
  Patch patch{to.x - from.x + 1, {}};
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) patch.pixels.push_back(ColourAt({x, y}));
  }
  return patch;
}

void Canvas::Put(Point corner, const Patch& patch) {
  RequireGraphics();
  Point at = corner;
  for (const Colour pixel : patch.pixels) {
    Set(at, pixel);
    if (++at.x == corner.x + patch.width) at = {corner.x, at.y + 1};
  }
}

std::string Canvas::SavePlane() const {
  RequireGraphics();
  std::string plane(kPlaneBytes, '\0');
  for (std::size_t i = 0; i < display_.pixels.size(); ++i) {
    // Pixel 10 goes to byte 1 as 0x80 >> 2, that is 0x20.
    if (display_.pixels[i] != kBlack) plane[i / 8] = static_cast<char>(plane[i / 8] | 0x80 >> i % 8);
  }
  return plane;
}

void Canvas::LoadPlane(std::string_view plane) {
  RequireGraphics();
  if (plane.size() != kPlaneBytes) throw RunFailure("image", "sa taille n'est pas celle de l'écran"_cp);
  Colour* pixel = display_.pixels.data();
  // On 200 lines only the first 16000 bytes are read; more would take the pointer past the array.
  for (const char bits : plane.substr(0, display_.pixels.size() / 8)) {
    for (int x = 0; x < 8; ++x) *pixel++ = IsLit(bits, x) ? kWhite : kBlack;
  }
  std::ranges::fill(display_.cells, TextCell{});
}

void Canvas::RequireGraphics() const {
  if (!display_.IsGraphics()) throw RunFailure("écran"_cp, "dessin impossible en mode texte");
}

// The test on x is needed too: {640, 0} would index the first pixel of row 1.
bool Canvas::Holds(Point at) const {
  return at.x >= 0 && at.x < kPixelWidth && at.y >= 0 && at.y < display_.PixelHeight();
}

void Canvas::Set(Point at, Colour colour) {
  if (Holds(at)) display_.Pixel(at) = colour;
}

}  // namespace preau
