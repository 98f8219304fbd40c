#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/display.h"

namespace preau {

/// A rectangle of the screen kept in memory.
struct Patch {
  int width = 0;
  std::vector<Colour> pixels;
};

/// The 640 x 480 screen at one bit a pixel, 80 bytes a row from the top, leftmost pixel in the top bit.
inline constexpr std::size_t kPlaneBytes = 38400;

/// Drawing on a graphics screen. What falls off the screen is left out; on a text screen every call is a
/// run-time failure. A shape leaves the pen on its last point: a box's `to`, a circle's centre.
class Canvas {
 public:
  explicit Canvas(Display& display) : display_(display) {}

  void Plot(Point at, Colour colour);
  void Line(Point from, Point to, Colour colour);
  void Box(Rect rect, Colour colour);
  void FillBox(Rect rect, Colour colour);

  /// The radius is in horizontal pixels; the height is whatever looks round in this mode.
  void Circle(Point centre, int radius, Colour colour);
  /// Anticlockwise from `start` to `end`, in radians from three o'clock.
  void Arc(Point centre, int radius, Colour colour, double start, double end);

  /// Paints over everything that can be reached from `from` without crossing the border colour.
  void Flood(Point from, Colour fill, Colour border);

  /// Follows a drawing string from the pen: U D L R E F G H with a count, M x,y (relative when x is
  /// signed), the prefixes B (no trace) and N (come back), C colour, S quarter pixels a unit, P fill,border.
  /// Colour and scale stay in force for the next string. A malformed string is a run-time failure.
  void Turtle(std::string_view commands);
  void MovePen(Point to) { display_.pen.at = to; }
  [[nodiscard]] Point PenAt() const { return display_.pen.at; }

  /// Black for a point off the screen.
  [[nodiscard]] Colour ColourAt(Point at) const;

  /// From now on `colour` shows as `rgb`, in what is already drawn too: see `kStandardPalette`.
  void SetPalette(Colour colour, std::uint32_t rgb) { display_.palette[colour] = rgb; }

  [[nodiscard]] Patch Grab(Rect rect) const;
  void Put(Point corner, const Patch& patch);

  /// A bit is set where the pixel is not black.
  [[nodiscard]] std::string SavePlane() const;
  /// Set bits become white, the others black. Any size but `kPlaneBytes` is a run-time failure.
  void LoadPlane(std::string_view plane);

 private:
  void RequireGraphics() const;
  [[nodiscard]] bool Holds(Point at) const;
  void Set(Point at, Colour colour);

  Display& display_;
};

}  // namespace preau
