/*
 * Checks text and drawing directly on a display, without a running program, except for the
 * keyboard test, which needs a Player to make time pass. The fixture gives one Display to both a
 * Screen, which writes text, and a Canvas, which paints pixels, so a test can see how one alters
 * what the other left. Text is read back by rows and painting is measured by counting pixels.
 */
#include <algorithm>

#include "toolkit/platform/raster.h"
#include "toolkit/testing/expect.h"

namespace preau {
namespace {

struct Drawing : ::testing::Test {
  [[nodiscard]] long Painted(Colour colour) const { return std::ranges::count(display.pixels, colour); }
  [[nodiscard]] std::string Row(int row) const { return TrimmedRight(display.VisibleRows()[row - 1]); }

  // Must stay the first member: `screen` and `draw` are built on it, and members are built in the
  // order of their declaration.
  Display display{Mode::Graphics480};
  Screen screen{display};
  Canvas draw{display};
};

TEST(Text, NumbersHaveTheirBlanksAndPictures) {
  EXPECT_EQ(Number(5) + Number(-5), " 5 -5 ");
  EXPECT_EQ(Pictured(2.26, "##.#"), " 2.3");
  EXPECT_EQ(Pictured(1234, "##"), "1234");
  // Halves go to the even neighbour: 2 + 4 = 6, where rounding up would give 7.
  EXPECT_EQ(Nearest(2.5) + Nearest(3.5), 6);
  EXPECT_EQ(Saturated(40000), 32767);
  EXPECT_EQ(Wrap("un deux trois", 7), (std::vector<std::string>{"un deux", "trois"}));
  // A question mark takes its word along to the next line rather than start a line alone.
  EXPECT_EQ(Wrap("un deux ?", 7), (std::vector<std::string>{"un", "deux ?"}));
}

TEST_F(Drawing, TextScrollsOnlyWhenItFlowsPastTheLastRow) {
  screen.SetWidth(40);
  screen.Print({1, 39}, "abc");
  // The text fills columns 38 to 40 of the last row, yet nothing scrolls until more text follows.
  screen.PrintLine({25, 38}, {kWhite}, "fin");
  EXPECT_EQ(Row(2), "c");
  screen.Print("suite");
  EXPECT_EQ(Row(1), "c");
  EXPECT_EQ(Row(25), "suite");
  EXPECT_THROW(screen.MoveTo({1, 41}), RunFailure);
}

TEST_F(Drawing, TextThatIsHiddenOrPaintedOverIsNotSeen) {
  screen.Print({1, 1}, {kWhite}, "abcd");
  screen.Print({kBlack}, "e");
  // The box covers two cells of 8 by 16 pixels, hence a and b; the e is black on black.
  draw.FillBox({{0, 0}, {15, 15}}, kBlue);
  EXPECT_EQ(Row(1), "  cd");
}

TEST_F(Drawing, TheTurtleScalesMovesComesBackAndFloods) {
  // Scale 8 doubles lengths: the square has sides of 10 and 40 pixels, `nf1` adds 2 inside, so red
  // is 42. The pen moves by 4 and 6 to (14, 16), and the flood fills 9 × 9 - 2 = 79.
  draw.Turtle("bm10,10 c4 s8 R5 D5 L5 U5 nf1 bm+2,+3 p2,4");
  EXPECT_EQ(Painted(kRed), 42);
  EXPECT_EQ(Painted(kGreen), 79);
  EXPECT_EQ(draw.PenAt(), (Point{14, 16}));
  EXPECT_THROW(draw.Turtle("z3"), RunFailure);
}

TEST_F(Drawing, CirclesAreClosedAndRoundInBothModes) {
  for (const auto& [mode, height] : {std::pair{Mode::Graphics480, 60}, {Mode::Graphics200, 25}}) {
    screen.SetMode(mode);
    draw.Circle({100, 100}, 60, kWhite);
    // A gap in the circle would let the red reach the corner, which must stay black.
    draw.Flood({100, 100}, kRed, kWhite);
    EXPECT_EQ(draw.ColourAt({160, 100}), kWhite);
    EXPECT_EQ(draw.ColourAt({100, 100 - height}), kWhite);
    EXPECT_EQ(draw.ColourAt({0, 0}), kBlack);
  }
}

TEST_F(Drawing, PatchesAndPlanesComeBack) {
  draw.Line({-5, 0}, {1, 0}, kYellow);
  // Clipping leaves two pixels in each corner: the top two bits of the first byte and the low two
  // of the last.
  draw.Put({638, 479}, draw.Grab({{0, 0}, {3, 3}}));
  const std::string plane = draw.SavePlane();
  EXPECT_EQ(Code(plane.front()), 0xC0);
  EXPECT_EQ(Code(plane.back()), 0x03);
  draw.LoadPlane(plane);
  EXPECT_EQ(Painted(kWhite), 4);
  EXPECT_THROW(draw.LoadPlane("short"), RunFailure);
}

TEST_F(Drawing, OnlyChangedRowsAreRedrawnButAPaletteChangeIsAllOfThem) {
  screen.SetWidth(80);
  screen.Print({3, 1}, Blinking(kWhite), "█"_cp);
  Raster on;
  Raster off;
  Rasterize(display, Blink::On, on);
  Rasterize(display, Blink::Off, off);
  EXPECT_TRUE(Blinks(display));
  EXPECT_EQ(ChangedBand(on, off).value().top, 32);
  EXPECT_EQ(ChangedBand(on, off).value().end, 48);
  EXPECT_FALSE(ChangedBand(on, on));

  draw.SetPalette(kBlack, 0x123456);
  // The blink phase is the same as in `on`, so only the palette differs.
  Rasterize(display, Blink::On, off);
  EXPECT_EQ(ChangedBand(on, off).value().end, on.height);
}

TEST(Keyboard, AStirredWaitMakesTheDrawsDependOnItsLength) {
  const auto draw_after = [](Seconds wait, Stir stir) {
    double drawn = 0;
    Player player(ProgramOf([&](Machine& m) {
                    m.keyboard.Wait(stir);
                    drawn = m.random.Uniform();
                  }),
                  ".");
    player.Wait(wait);
    player.Press(Key::Space);
    return drawn;
  };
  EXPECT_EQ(draw_after(1s, Stir::No), draw_after(2s, Stir::No));
  EXPECT_NE(draw_after(1s, Stir::Yes), draw_after(2s, Stir::Yes));
}

}  // namespace
}  // namespace preau
