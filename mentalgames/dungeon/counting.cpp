/*
 * Plays a counting game on a grid of numbers. PlayCountingMaze draws the maze and the scene,
 * explains the step, then loops: ReadMazeMove moves the cursor and gives the key that ended the
 * move, and the number under the cursor is compared with the next one of the count. A right cell
 * goes to ClimbOneStair, a wrong one to Punish. They share one Game, whose steps and bomb only
 * move forward. The game ends after ten right cells, at the third error or on Escape.
 */
#include <cmath>

#include "mentalgames/dungeon/dungeon.h"
#include "mentalgames/dungeon/maze.h"
#include "mentalgames/dungeon/scenery.h"
#include "mentalgames/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::mentalgames {
namespace {

constexpr Rect kIntroArea{{0, 148}, {485, 199}};
// Text rows 22 to 25, as row 22 starts at pixel 21 * 8 = 168.
constexpr Rect kMessageStrip{{0, 168}, {485, 199}};
constexpr int kDigitPitch = 8;
// Enough for the largest number: a maze starts at 809 at most and adds ten steps of 5 at most,
// which makes 859.
constexpr int kDigitsInCell = 3;

/// Each error takes the bomb one state further.
enum class Bomb { None, Laid, Ticking, Exploded };

// After n right cells the climber stands at FootOfTower plus n times kStair, so `steps` and
// `climber` must change together.
struct Game {
  Maze maze;
  Cell cursor = kMazeStart;
  Point climber = FootOfTower(kPathSteps);
  int steps = 0;
  Bomb bomb = Bomb::None;
};

// Cell {1, 1} lands on (8, 2) and cell {9, 9} on (264, 98). Three digits take 24 of the 32 pixels
// between columns, which leaves room for the cursor's frame.
Point CornerOf(Cell cell) { return {32 * cell.col - 24, 12 * cell.row - 10}; }

void DrawNumber(Machine& m, const Maze& maze, Cell cell, Ink ink) {
  Point at = CornerOf(cell);
  for (const char digit : Pictured(maze.At(cell), Repeat('#', kDigitsInCell))) {
    DrawDigitGlyph(m, digit, at, {.scale = 4, .colour = ink.fg, .background = ink.bg});
    at.x += kDigitPitch;
  }
}

// The left edge lies one pixel outside the digits and the top edge on their first row. WipeCursor
// reads the pixel just inside that corner, so a change of frame must keep that pixel clear.
void DrawCursor(Machine& m, Cell cell, Colour colour) {
  const Point corner = CornerOf(cell);
  m.draw.Box({corner + Point{-1, 0}, corner + Point{kDigitsInCell * kDigitPitch, kDigitPitch}}, colour);
}

/// In the cell's own background: a black edge would swallow the black digits of the start.
void WipeCursor(Machine& m, Cell cell) { DrawCursor(m, cell, m.draw.ColourAt(CornerOf(cell) + Point{0, 1})); }

void DrawScene(Machine& m, const Game& game) {
  EnterDungeon(m);
  // Filled with kNight rather than kBlack, because ShowTextAs later changes how kBlack shows.
  m.draw.FillBox({{0, 0}, {639, 199}}, kNight);
  for (int row = 1; row <= kMazeSide; ++row) {
    for (int col = 1; col <= kMazeSide; ++col) DrawNumber(m, game.maze, {row, col}, {kYellow, kBlue});
  }
  DrawNumber(m, game.maze, kMazeStart, {kNight, kLightRed});
  DrawNumber(m, game.maze, game.maze.end, {kBlue, kYellow});
  DrawTower(m, kPathSteps);
  DrawClimber(m, game.climber);
}

// Ends on the digit, so that a full stop can follow.
std::string StepInWords(const Maze& maze) { return Number(maze.step) + "en" + SignedNumber(maze.step); }

void Introduce(Machine& m, const Maze& maze) {
  ShowTextAs(m, {kYellow, kDarkGrey});
  m.draw.FillBox(kIntroArea, kBlack);
  ShowPage(m, {Cell{21, 1}, "     Tu dois partir de la case rouge et arriver à la case"_cp,
               "   jaune en suivant le bon chemin.",
               "     Tu trouveras ce chemin en comptant de" + StepInWords(maze) + ".",
               "   Attention de ne pas sortir du bon chemin !", Cell{25, 35}, kShortPrompt});
  // Framed after the text, whose cells start in column 1 and would cover the left edge at x = 0.
  m.draw.Box(kIntroArea, kLightRed);
  m.keyboard.Wait();

  m.draw.FillBox(kIntroArea, kBlack);
  ShowTextAs(m, {kBlue, kCyan});
  ShowPage(m, {Cell{23, 1},
               " Compte de" + StepInWords(maze) + " de" + Number(maze.first) + "à"_cp +
                   SignedNumber(maze.At(maze.end)) + ".",
               " Touches à utiliser : ↑  ↓  →  ←  ENTER   ESC"_cp});
}

void Remind(Machine& m, const Maze& maze) {
  m.screen.Print({25, 10}, " RAPPEL : Compte de" + StepInWords(maze) + ".");
}

// The ink works through the palette: the strip is filled with kBlack, which then shows as
// `ink.bg`. Whatever kWhite or kBlack is already on the screen changes with it.
void ShowBombMessage(Machine& m, Ink ink, std::initializer_list<PageItem> message) {
  ShowTextAs(m, ink);
  m.draw.FillBox(kMessageStrip, kBlack);
  ShowPage(m, message);
}

/// A ticking bomb clicks once a second. The clock sets the beat, so that keys neither hurry it nor wait for it.
Key AwaitKey(Machine& m, Bomb bomb) {
  if (bomb != Bomb::Ticking) return m.keyboard.Wait(Stir::Yes);
  while (true) {
    // The next half-second mark: at 12.3 s the click is due at 12.5, and at 12.7 s at 13.5. Once
    // 12.5 is reached, rounding gives 13, so one mark never clicks twice.
    const Seconds click = Seconds(std::round(m.clock.Now().count())) + 0.5s;
    if (const std::optional<Key> key = m.keyboard.WaitUntil(click, Stir::Yes)) return *key;
    m.speaker.Tone(70, 0.03 * kTick);
    DELAI(m, 0.5 * kTick);
  }
}

/// An arrow may lead out of the maze.
Cell Moved(Cell cell, Key key) {
  switch (key) {
    case Key::Up: return cell.Down(-1);
    case Key::Down: return cell.Down(1);
    case Key::Left: return cell.Right(-1);
    case Key::Right: return cell.Right(1);
    case Key::Home: return {cell.row, 1};
    case Key::End: return {cell.row, kMazeSide};
    case Key::PageUp: return {1, cell.col};
    case Key::PageDown: return {kMazeSide, cell.col};
    default: return cell;
  }
}

/// Moves the cursor until its cell is played, with Enter or F1, or until Escape. Gives that key.
Key ReadMazeMove(Machine& m, Game& game) {
  m.keyboard.Drop();
  while (true) {
    DrawCursor(m, game.cursor, kChalk);
    const Key key = AwaitKey(m, game.bomb);
    if (key == Key::Enter || key == Key::F1 || key == Key::Escape) return key;
    // This test keeps the cursor in the grid, and so keeps Maze::At within its arrays: Up from row
    // 1 gives row 0, which is refused with a beep.
    if (const Cell next = Moved(game.cursor, key); InMaze(next)) {
      WipeCursor(m, game.cursor);
      game.cursor = next;
    } else {
      m.speaker.Beep();
    }
  }
}

void ClimbOneStair(Machine& m, Game& game) {
  ++game.steps;
  DrawNumber(m, game.maze, game.cursor, {kLightRed, kNight});
  // Wiped before the move, since the old and new places overlap: a stair is 6 pixels across and 2
  // up, the figure's box 8 by 11.
  WipeClimber(m, game.climber);
  game.climber = game.climber + kStair;
  DrawClimber(m, game.climber);
}

// The bomb goes from None to Laid, Ticking and Exploded, and a right cell does not set it back.
// `steps` stays as it is, so the same number is still expected.
void Punish(Machine& m, Game& game) {
  if (game.bomb == Bomb::Ticking) {
    game.bomb = Bomb::Exploded;
    return Explode(m, game.climber);
  }
  if (game.bomb == Bomb::Laid) {
    game.bomb = Bomb::Ticking;
    ShowBombMessage(m, {kWhite, kRed}, {Cell{23, 3}, "A la prochaine erreur, la bombe explosera."});
  } else {
    game.bomb = Bomb::Laid;
    DrawBomb(m, game.climber);
    ShowBombMessage(m, {kBlack, kGreen}, {Cell{23, 3}, "Attention, il y a une bombe sous l'escalier."});
  }
  // Must follow ShowBombMessage, which blanks row 25 along with the rest of the strip.
  Remind(m, game.maze);
  m.speaker.Beep();
}

}  // namespace

void PlayCountingMaze(Machine& m) {
  Game game{DrawMaze(m.random)};
  DrawScene(m, game);
  Introduce(m, game.maze);
  while (game.steps < kPathSteps) {
    // Before the first right cell, the introduction still on the screen states the step; after an
    // error Punish has already printed the reminder.
    if (game.steps > 0) Remind(m, game.maze);
    if (ReadMazeMove(m, game) == Key::Escape) return;
    // Any cell that holds the next number will do, on the path or off it.
    if (game.maze.At(game.cursor) == game.maze.After(game.steps + 1)) {
      ClimbOneStair(m, game);
    } else {
      Punish(m, game);
    }
    if (game.bomb == Bomb::Exploded) return;
  }
  ShowBombMessage(m, {kWhite, kLightMagenta},
                  {Cell{20, 3}, "  Bravo ! Tu as trouvé le premier jeu."_cp, Cell{23, 1},
                   "  Pour continuer, appuie sur une touche."});
  m.keyboard.Wait();
}

}  // namespace preau::mentalgames
