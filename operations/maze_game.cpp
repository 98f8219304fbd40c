/*
 * Runs one visit to the maze, from loading it to leaving it. PlayMaze takes the stored maze or has
 * a new one made, ShowMaze draws what is already known, and Explore reads keys and lets Move
 * change the pawn, the walls and the jokers. All of them share one Visit, which holds its own copy
 * of the maze: a wall found reaches the file only when Explore saves it, once the jokers are used
 * up.
 */
#include "operations/maze_game.h"

#include <utility>

#include "operations/fonts.h"
#include "operations/maze.h"
#include "operations/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::operations {
namespace {

constexpr int kCellPixels = 16;
// From this level on the maze takes the room of the rules.
constexpr int kFirstLevelWithoutRules = 6;
constexpr Cell kNewsLine{28, 25};
constexpr Point kJokersAt{40, 455};
constexpr Lettering kJokersLettering{1, kWhite, kBlack};

// clang-format off
constexpr auto kRules = std::to_array<PageItem>({
    Cell{20, 1}, Ink{kWhite},
    "  Voici un labyrinthe dont tu dois atteindre la sortie. Mais le problème est"_cp,
    "  que ses parois sont transparentes, si bien que tu risques de te cogner dans",
    "  ces murs invisibles. Chaque fois que cela t'arrivera, tu perdras un joker.",
    "",
    "  Heureusement, les murs dans lesquels tu te cognes deviennent visibles et ",
    "  seront conservés dans la mémoire de l'ordinateur pour une prochaine fois."_cp,
    "  Utilise les flèches pour te déplacer.  Bonne chance ..."_cp,
});
// clang-format on

struct Visit {
  Maze maze;
  Point pawn;
  int jokers;
  bool sound;
};

// The added 1 leaves a margin one cell wide, so cell (0, 0) starts at pixel (16, 16). Celebrate
// needs that margin to draw the pawn outside the maze.
Point CornerOf(Point cell) { return {kCellPixels * (cell.x + 1), kCellPixels * (cell.y + 1)}; }

void DrawWall(Machine& m, WallPlace at, Colour colour) {
  m.draw.Line(CornerOf(at.cell), CornerOf(at.cell + (at.side == Side::Top ? kEast : kSouth)), colour);
}

void DrawKnownWalls(Machine& m, const Maze& maze) {
  for (const WallPlace at : maze.WallPlaces()) {
    if (maze[at] == Wall::Found || maze[at] == Wall::Border) DrawWall(m, at, kWhite);
  }
}

// Changes the screen only: hidden walls stay Hidden in the maze.
void RevealMaze(Machine& m, const Maze& maze) {
  for (const WallPlace at : maze.WallPlaces()) {
    if (maze[at] != Wall::Open) DrawWall(m, at, kWhite);
  }
}

void DrawPawn(Machine& m, Point cell, Colour outline, Colour fill) {
  m.draw.MovePen(CornerOf(cell));
  // The strokes draw a diamond and bring the pen back to its middle, because the flood starts from
  // the pen and spreads to the outline.
  m.draw.Turtle("s4c" + std::to_string(outline) + "bd8br2e6f6g6h6br6");
  m.draw.Flood(m.draw.PenAt(), fill, outline);
}

/// Shows the rules until a key.
void LABINFO(Machine& m) {
  // Fits just under the mazes that LABCREE makes for the levels with rules: level 5 has 17 rows,
  // so its bottom edge is at pixel 288. Level 6 has 19 and would reach 320, inside the frame.
  constexpr Rect kFrame{{0, 290}, {639, 430}};
  ShowPage(m, kRules);
  m.draw.Box(kFrame, kWhite);
  CONTINUE(m);
  m.draw.FillBox(kFrame, kBlack);
}

void ShowMaze(Machine& m, const Visit& visit, bool already_explored) {
  DrawKnownWalls(m, visit.maze);
  if (visit.maze.level < kFirstLevelWithoutRules) LABINFO(m);
  // The jokers come after the rules, whose black box goes down to 430 and would wipe the top of
  // their frame at 425.
  MESSAGEL(m, "JOKERS", {0, 435}, kJokersLettering);
  MESSAGEC(m, SignedNumber(visit.jokers), kJokersAt, kJokersLettering);
  m.draw.Box({{0, 425}, {170, 479}}, kWhite);
  if (already_explored) {
    m.screen.Print(kNewsLine, {kWhite}, "Quelqu'un a déjà commencé l'exploration du labyrinthe."_cp);
  }
  DrawPawn(m, visit.pawn, kYellow, kYellow);
}

std::optional<Point> StepOf(Key key) {
  switch (key) {
    case Key::Up: return kNorth;
    case Key::Down: return kSouth;
    case Key::Left: return kWest;
    case Key::Right: return kEast;
    default: return std::nullopt;
  }
}

void Move(Machine& m, Visit& visit, Point step) {
  const WallPlace at = WallCrossed(visit.pawn, step);
  // A reference, so that marking the wall as Found changes the visit's own maze.
  Wall& wall = visit.maze[at];
  if (wall == Wall::Open) {
    DrawPawn(m, visit.pawn, kBlack, kDarkGrey);
    visit.pawn = visit.pawn + step;
    DrawPawn(m, visit.pawn, kYellow, kYellow);
  } else if (wall == Wall::Border) {
    if (visit.sound && step == kSouth) m.speaker.Beep();
  } else {
    // Reached for a Found wall as well as a Hidden one: bumping into the same wall again costs
    // another joker. Borders cost nothing.
    wall = Wall::Found;
    DrawWall(m, at, at.side == Side::Top ? kWhite : kYellow);
    MESSAGEC(m, " " + SignedNumber(--visit.jokers), kJokersAt, kJokersLettering);
    if (visit.sound) m.speaker.Beep();
  }
}

void OrderNewMaze(Machine& m, Maze maze, int level) {
  maze.level = level;
  SaveMaze(m.files, NextVisit::MakesNewMaze, maze);
}

void Celebrate(Machine& m, const Visit& visit) {
  OrderNewMaze(m, visit.maze, Saturated(visit.maze.level + 1));
  m.screen.Print(kNewsLine, Blanks(54));
  MESSAGEL(m, "BRAVO ", {180, 435}, {3, kLightRed, kBlack});
  // An exit on the left or at the top is still a cell inside the maze, so the pawn is drawn one
  // step further out. On the other sides it is already beyond the gap.
  if (visit.pawn.x == 0 || visit.pawn.y == 0) {
    DrawPawn(m, visit.pawn, kBlack, kBlack);
    DrawPawn(m, visit.pawn + (visit.pawn.x == 0 ? kWest : kNorth), kYellow, kYellow);
  }
  RevealMaze(m, visit.maze);
  DrawPawn(m, visit.maze.start, kLightRed, kLightRed);
  m.keyboard.Wait();
}

void BackToFirstLevel(Machine& m, const Maze& maze) {
  OrderNewMaze(m, maze, 1);
  m.screen.Print({15, 12}, {kWhite}, " La prochaine fois, un labyrinthe du niveau 1 sera créé."_cp);
  m.keyboard.Wait();
}

void Explore(Machine& m, Visit& visit) {
  // F1 comes before the teacher's keys, so that no pupil finds them by chance.
  bool after_f1 = false;
  while (visit.jokers > 0) {
    if (visit.pawn == visit.maze.exit) return Celebrate(m, visit);
    const Key key = AsScanCode(m.keyboard.Wait(Stir::Yes));
    // Must come before the plain F10 below, which leaves without saving. F1 stays in force until
    // an arrow or F9, whatever other keys are pressed between.
    if (key == Key::F10 && after_f1) return BackToFirstLevel(m, visit.maze);
    if (key == Key::F10 || key == Key::Escape) return;
    if (key == Key::F1) after_f1 = true;
    if (key == Key::F9 && std::exchange(after_f1, false)) RevealMaze(m, visit.maze);
    if (const std::optional<Point> step = StepOf(key)) {
      after_f1 = false;
      Move(m, visit, *step);
    }
  }
  SaveMaze(m.files, NextVisit::GoesOn, visit.maze);
  m.screen.Print({23, 1}, {kWhite},
                 " Tu as épuisé tes jokers. Tu auras sûrement plus de chance la prochaine fois."_cp);
}

}  // namespace

void PlayMaze(Machine& m, int jokers, bool sound) {
  const auto [next, stored] = LoadMaze(m.files);
  const bool goes_on = next == NextVisit::GoesOn;
  const Maze maze = goes_on ? stored : LABCREE(m.random, stored.level);
  Visit visit{maze, maze.start, jokers, sound};
  ShowMaze(m, visit, goes_on);
  Explore(m, visit);
}

}  // namespace preau::operations
