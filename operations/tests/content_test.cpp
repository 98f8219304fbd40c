// What the program ships: its files, pictures, fonts and pages.
#include <algorithm>

#include "operations/classroom.h"
#include "operations/custom.h"
#include "operations/fonts.h"
#include "operations/panels.h"
#include "operations/tests/classroom_fixture.h"

namespace preau::operations {
namespace {

using Content = InClass;

// Counts over the whole screen, so the tests below draw a single thing on a fresh one.
int PixelsOf(const Player& player, Colour colour) {
  return static_cast<int>(std::ranges::count(player.Shown().pixels, colour));
}

// The program is not started here: the files are read as the fixture's folder holds them.
TEST_F(Content, ANewClassStartsEmpty) {
  const Settings settings = LoadSettings(folder_.Files());
  EXPECT_EQ(settings.label, "Préau"_cp);
  EXPECT_EQ(settings.access_code, "MAITRE");
  EXPECT_EQ(settings.record, 0);
  EXPECT_TRUE(Pupils().empty());
  EXPECT_TRUE(LoadCustomOperations(folder_.Files()).empty());
  EXPECT_EQ(folder_.Read("laby.vlt"), "1\n1\n");
}

TEST_F(Content, EachCellOfTheGridTakesItsOwnColour) {
  // Indexed by level, with level 0 for a kind never worked. Levels repeat every 11 kinds, so kind
  // 10 takes the last colour and kind 11 the first again.
  constexpr std::array kColours = {0, 1, 9, 2, 10, 5, 13, 3, 11, 6, 14};
  Pupil pupil{"ZOE"};
  for (int kind = 0; kind < kKindCount; ++kind) pupil.levels[kind] = kind % 11;
  SavePupilList(folder_.Files(), pupil);
  Player& player = Start();
  // The name is typed in small letters on purpose: the pupil saved as ZOE must still be found.
  OpenGrid(player, "zoe");
  for (int kind = 0; kind < kKindCount; ++kind) {
    // The grid has 13 cells to a row, 48 pixels apart and 54 down. Kind 27 is in column 1 of row
    // 2, so its pixel is (56, 116).
    EXPECT_EQ(player.Shown().Pixel({48 * (kind % 13) + 8, 54 * (kind / 13) + 8}), kColours[kind % 11]) << kind;
  }
  for (int level = 1; level <= kTopLevel; ++level) {
    // The colour key below the grid: level 1 is read at x = 478 and level 10 at x = 613.
    EXPECT_EQ(player.Shown().Pixel({463 + 15 * level, 462}), kColours[level]);
  }
  // From the first cell, Up and Left must wrap round to the last one, which divides by 1000.
  player.Press({Key::Up, Key::Left});
  EXPECT_TRUE(ShowsAt(player, {28, 2}, " DIVISION par 1000 d'un nombre"));
}

TEST_F(Content, BigDigitsAreFilledAndNoFillLeaks) {
  for (const char character : std::string_view("0123456789+-x:=,.")) {
    const Player player(ProgramOf([&](Machine& m) {
                          m.screen.SetMode(Mode::Graphics480);
                          MESSAGEC(m, std::string{character}, {100, 100}, {3, kYellow, kCyan});
                        }),
                        folder_.Path());
    // An outline is one pixel thick: only a filled stroke holds a block of three by three.
    const auto lit = [&](int x, int y) { return player.Shown().Pixel({x, y}) == kYellow; };
    int blocks = 0;
    for (int y = 100; y < 146; ++y) {
      for (int x = 130; x < 180; ++x) {
        // Tests the centre and the four corners of each block, which a thin line does not light
        // together.
        blocks += lit(x, y) && lit(x - 1, y - 1) && lit(x + 1, y + 1) && lit(x - 1, y + 1) && lit(x + 1, y - 1);
      }
    }
    // More than one yellow pixel in eight must be the centre of a block: with 400 yellow pixels,
    // at least 51 centres are needed. The limit of 500 on the next line catches a fill that runs
    // out of its outline.
    EXPECT_GT(8 * blocks, PixelsOf(player, kYellow)) << character;
    EXPECT_LT(PixelsOf(player, kYellow), 500) << character;
  }
}

// Besides the letters, the letter font has three shapes: one drawn in black, an empty frame and a block filled in
// its colour.
TEST_F(Content, TheLetterFontHasItsThreeShapes) {
  const auto drawn = [&](char character, Colour colour) {
    const Player player(ProgramOf([&](Machine& m) {
                          m.screen.SetMode(Mode::Graphics480);
                          MESSAGEL(m, std::string{character}, {100, 100}, {2, kYellow, kBlue});
                        }),
                        folder_.Path());
    return PixelsOf(player, colour);
  };
  // A shape drawn in black covers part of the blue ground, so less blue is left than behind a
  // space.
  EXPECT_LT(drawn(U'⌂'_cp, kBlue), drawn(' ', kBlue));
  const int frame = drawn(U'▌'_cp, kYellow);
  EXPECT_GT(frame, 100);
  // The block must have over five times the yellow of the frame, which tells a filled shape from
  // an outline.
  EXPECT_GT(drawn(U'\u00a0'_cp, kYellow), 5 * frame);
  EXPECT_EQ(drawn(' ', kYellow), 0);
}

TEST_F(Content, EachGaugeStaysInItsCell) {
  for (int points = 0; points <= kFullPoints; ++points) {
    const Player player(ProgramOf([&](Machine& m) {
                          m.screen.SetMode(Mode::Graphics480);
                          CHIFSCOR(m, 3, points);
                        }),
                        folder_.Path());
    // Everything that is not black belongs to the cell: 33 * 38 = 1254 pixels, whatever the
    // points. A gauge that spilled over would raise the count.
    EXPECT_EQ(Count(player.Shown().pixels) - PixelsOf(player, kBlack), 33 * 38) << points;
    EXPECT_LT(PixelsOf(player, kLightRed), 250) << points;
  }
}

TEST_F(Content, HelpPagesFollowOneAnother) {
  Player& player = Start();
  player.Pick(kHelp);
  for (int page = 0; page < 10; ++page) {
    player.Enter();
    EXPECT_TRUE(ShowsAt(player, {30, 2}, "Pour continuer"));
    player.Press(Key::Space);
  }
  // After the tenth page, one more Enter must bring back the main menu.
  player.Enter();
  EXPECT_TRUE(Shows(player, "QUITTER"));
  EXPECT_TRUE(RanCleanly(player));
}

}  // namespace

}  // namespace preau::operations
