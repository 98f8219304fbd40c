/*
 * Plays the climb: each of ten stones shows a result, and the pupil presses the letter of the
 * operation that gives it. PlayWallClimb draws the scene, then asks the stones from the foot of
 * the wall up. A right answer moves up one stone; a wrong or late one drops a stone down the wall,
 * which ends the game if it falls where the pupil hangs. The Climb holds the whole state of the
 * game.
 */
#include "mentalgames/castle/castle.h"
#include "mentalgames/castle/operations.h"
#include "mentalgames/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::mentalgames {
namespace {

constexpr Ink kDaylight{kBlack, kCyan};
constexpr Ink kStory{kBlue, kCyan};
constexpr char kMasonry = U'█'_cp;
constexpr Area kWall{Cols{21, 38}, Rows{4, 25}};
constexpr Cell kFirstOperation{8, 3};

/// From the foot of the wall up.
constexpr auto kStones = std::to_array<Cell>(
    {{25, 25}, {22, 22}, {20, 26}, {18, 30}, {16, 34}, {14, 30}, {12, 26}, {10, 22}, {8, 26}, {6, 30}});
constexpr int kStoneWidth = 4;
// Each is the second cell of a stone that starts in column 22, 26, 30 or 34. The first stone, in
// column 25, would need 26.
constexpr std::array kFallColumns = {23, 27, 31, 35};
constexpr int kLandingRow = 24;

/// Only whole seconds count, and ten of them are allowed.
constexpr Seconds kLate = 11s;

// The operations keep their listed order, while asked mixes the results over the stones. If
// asked[0] is 7, the lowest stone shows the result of operation H. There must be an operation for
// each index in asked.
struct Climb {
  std::vector<Operation> operations;
  /// For each stone, the operation whose result it shows.
  std::vector<int> asked;
  int stone = 0;
};

// Missed stands for a wrong letter and for a late answer alike.
enum class Reply { Right, Missed, Left };

void Build(Machine& m, Area area) {
  for (int row = area.rows.top; row <= area.rows.bottom; ++row) {
    m.screen.Print({row, area.cols.left}, kDaylight, Repeat(kMasonry, area.cols.right - area.cols.left + 1));
  }
}

void DrawCastle(Machine& m) {
  m.screen.SetMode(Mode::Text40);
  m.screen.Clear(kDaylight);
  Build(m, kWall);
  // The battlements are two columns wide with gaps of two, from column 21 to 38. The next line
  // adds a column on each side of the wall.
  for (int col = kWall.cols.left; col < kWall.cols.right; col += 4) Build(m, {Cols{col, col + 1}, Rows{2, 3}});
  for (const int col : {kWall.cols.left - 1, kWall.cols.right + 1}) Build(m, {Cols{col, col}, Rows{2, 4}});
  ShowPage(m, {Cell{2, 1}, kStory, " D'abord, il faut", " que  tu  entres ", " dans le château,"_cp,
               " en   escaladant", " ses   murailles.", " Tu devras monter", " de   pierre   en ", " pierre. ", "",
               " Attention aux", " chutes de pierres."});
  // Blanks cut the stones out of the solid wall as light openings.
  for (const Cell stone : kStones) m.screen.Print(stone, Blanks(kStoneWidth));
}

void ListOperations(Machine& m, const std::vector<Operation>& operations) {
  // The story fills rows 2 to 12 on the left and must go before the list takes its place.
  ShowPage(m, {Blanked{{Cols{1, 19}, Rows{1, 12}}, kDaylight.Hidden()}, kDaylight, Block{1, 3}, "Appuie sur la",
               "touche qui cor-", "respond au nom-", "bre qui clignote.", "", "↓"_cp});
  for (int i = 0; i < Count(operations); ++i) {
    m.screen.Print(kFirstOperation.Down(i), static_cast<char>('A' + i) + ("> " + operations[i].text));
  }
}

void ShowTarget(Machine& m, const Climb& climb, int stone, Ink ink) {
  m.screen.Print(kStones[stone], ink, Padded(Number(climb.operations[climb.asked[stone]].result), kStoneWidth));
}

void ShowTargetsLeft(Machine& m, const Climb& climb, Ink ink) {
  for (int stone = climb.stone; stone < Count(kStones); ++stone) ShowTarget(m, climb, stone, ink);
}

Reply AskStone(Machine& m, const Climb& climb) {
  ShowTarget(m, climb, climb.stone, Blinking(kBlack, kRed));
  // Set once for the stone, so keys that are no listed letter gain no time.
  const Seconds deadline = m.clock.Now() + kLate;
  while (const std::optional<Key> key = m.keyboard.WaitUntil(deadline)) {
    if (key == Key::Escape) return Reply::Left;
    // The letter becomes an index, with b and B both giving 1. Keys outside the list are ignored,
    // but the letter of an operation already used still counts as wrong.
    const int operation = Upper(CharacterOf(*key)) - 'A';
    if (operation == climb.asked[climb.stone]) return Reply::Right;
    if (operation >= 0 && operation < Count(climb.operations)) break;
  }
  return Reply::Missed;
}

void StepUp(Machine& m, Climb& climb) {
  // Reversed, the blanks take the colour of the masonry, so the stone left behind closes up in the
  // wall.
  m.screen.Print(kStones[climb.stone], kDaylight.Reversed(), Blanks(kStoneWidth));
  m.screen.Print({kFirstOperation.row + climb.asked[climb.stone], 1}, kDaylight, Blanks(kWall.cols.left - 1));
  ++climb.stone;
}

void DropStone(Machine& m, int col) {
  // The stone passes rows 5 to 23, and the tone falls from 840 to 120 hertz while shrinking from
  // 0.84 to 0.12 tick.
  for (int row = kWall.rows.top; row + 1 < kLandingRow; ++row) {
    const Cell falling{row + 1, col};
    m.screen.Print(falling, {kBlack, kGrey}, "\u00a0"_cp);
    const double hertz = 1000 - 40 * row;
    m.speaker.Tone(hertz, hertz / 1000 * kTick);
    // Puts plain wall back, even over a stone's number. The caller must therefore show the
    // remaining targets again.
    m.screen.Print(falling, kDaylight, std::string{kMasonry});
  }
  m.screen.Print({kLandingRow, col}, {kGrey}, std::string{kMasonry});
}

void AwaitKey(Machine& m) { PressAnyKey(m, {25, 1}, {kGrey}); }

Outcome EndWith(Machine& m, int row, std::string_view message) {
  m.screen.Clear(kStory);
  m.screen.Print({row, 1}, message);
  AwaitKey(m);
  return Outcome::Done;
}

}  // namespace

Outcome PlayWallClimb(Machine& m) {
  DrawCastle(m);
  Climb climb{DrawOperations(m.random), m.random.Order(Count(kStones))};
  // Leaves the story on screen until it has been read, as the list of operations replaces it.
  AwaitKey(m);
  ListOperations(m, climb.operations);
  ShowTargetsLeft(m, climb, kDaylight);

  while (climb.stone < Count(kStones)) {
    const Reply reply = AskStone(m, climb);
    if (reply == Reply::Left) return Outcome::Left;
    if (reply == Reply::Right) {
      StepUp(m, climb);
      continue;
    }
    // On the second stone, in column 22, a fall in column 23 ends the game. After a fall in
    // another column the same stone is asked again.
    const int col = m.random.Pick(kFallColumns);
    DropStone(m, col);
    ShowTargetsLeft(m, climb, kStory);
    // The pupil hangs on the second cell of the stone. No fall passes there on the first one.
    if (col == kStones[climb.stone].col + 1) return EndWith(m, 3, " Tu as reçu une pierre sur la tête."_cp);
  }
  return EndWith(m, 2, "    Tu es  arrivé  en haut  de la tour."_cp);
}

}  // namespace preau::mentalgames
