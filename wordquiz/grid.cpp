/*
 * Runs a theme from its picture and a preview of the grid to the choice of cells and the closing
 * recapitulation. The states of the board drive it: each is the type of game behind a cell, a wall
 * or the mark of a done cell, and tells CARRE what to draw and RunQuestion what to load. PlayGrid
 * alternates between ChooseCell, which returns an open cell or nothing, and RunQuestion, which
 * marks the cell done unless the pupil passed. The board belongs to the caller, so the done cells
 * outlive an early stop.
 */
#include "wordquiz/grid.h"

#include "wordquiz/games/games.h"
#include "wordquiz/icons.h"
#include "wordquiz/picture.h"

namespace preau::wordquiz {
namespace {

Point CornerOf(const Board& board, int cell) {
  constexpr int kPitch = 50;
  const Cell place = board.PlaceOf(cell);
  // Places count from 1: row 2, column 3 gives the point {100, 50}.
  return {kPitch * (place.col - 1), kPitch * (place.row - 1)};
}

void ShowOpening(Machine& m, const Theme& theme) {
  m.screen.Clear();
  for (int cell = 0; cell < Count(theme.cells); ++cell) {
    const Point corner = CornerOf(theme.board, cell);
    m.draw.FillBox({corner + Point{2, 2}, corner + Point{48, 48}}, theme.cells[cell].colour);
  }
  LetterRow{theme.title.at, 46, {theme.title.scale, theme.title.colour}}.Draw(m, theme.title.text);
  m.screen.Print({28, 1}, {kWhite},
                 " Voici la grille qui contiendra les" + Number(theme.question_count) + "questions.");
  CONTINUE(m);
}

void DrawGrid(Machine& m, const Board& board) {
  m.screen.Clear({kWhite});
  for (int cell = 0; cell < Count(board.states); ++cell) CARRE(m, CornerOf(board, cell), board.states[cell]);
  ShowPage(m, {Block{2, 50}, "Choisis la case que tu veux", "explorer et tape sur ENTER.", "",
               "ESC=Arrêt   F1=Explications"_cp});
  // The panels on the right start at x = 376, so a grid of more than seven columns of 50 pixels
  // would run into them.
  m.draw.Box({{376, 4}, {639, 90}}, kLightRed);
}

/// Shows the explanation panel.
void EXPLIQUE(Machine& m) {
  m.draw.Box({{376, 96}, {639, 232}}, kLightRed);
  ShowPage(m, {Ink{kYellow}, Block{8, 49}, "   Les cases colorées  cachent"_cp, "les  questions   que  tu  dois",
               "étudier."_cp, "", "Celles qui sont marquées "_cp, "correspondent aux mots que tu", "as trouvés."_cp,
               Cell{12, 74}, Ink{kWhite}, "Trouvé"_cp});
}

void SayAlreadyDone(Machine& m) {
  m.speaker.Beep();
  ShowPage(m, {Ink{kLightGreen}, Block{17, 49}, "Inutile : tu as déjà fait cette"_cp, "question."});
  m.draw.Box({{376, 244}, {639, 304}}, kWhite);
}

/// Draws the cursor.
void CURSEUR(Machine& m, Point at, Colour colour) {
  // Two frames, one inside the other, make a line two pixels thick. REPERCAS paints them in black
  // to remove the cursor.
  m.draw.Box({at, at + Point{47, 47}}, colour);
  m.draw.Box({at + Point{1, 1}, at + Point{46, 46}}, colour);
}

std::optional<Cell> Neighbour(Cell place, Key key) {
  switch (key) {
    case Key::Up: return place.Down(-1);
    case Key::Down: return place.Down(1);
    case Key::Left: return place.Right(-1);
    case Key::Right: return place.Right(1);
    default: return std::nullopt;
  }
}

/// Moves the cursor among the cells, up to Enter, Escape or F1.
Choice REPERCAS(Machine& m, const Board& board, int selected) {
  const auto paint = [&](int cell, bool highlighted) {
    CURSEUR(m, CornerOf(board, cell) + Point{2, 1}, highlighted ? kYellow : kBlack);
  };
  return Choose(m, {}, selected, paint, [&](Key key, int cell) -> Step {
    const std::optional<Cell> target = Neighbour(board.PlaceOf(cell), key);
    // A key that is not an arrow leaves the cursor in place, and F1 also ends the choice. A move
    // off the board is refused with a beep, before CellAt is asked for a cell that does not exist.
    if (!target) return {.item = cell, .ends = key == Key::F1};
    if (!board.Holds(*target)) return {.item = cell, .beeps = true};
    return {board.CellAt(*target)};
  });
}

/// The open cell that the pupil chooses; nothing after Escape.
std::optional<int> ChooseCell(Machine& m, const Board& board, int cursor) {
  DrawGrid(m, board);
  while (true) {
    // The grid is drawn once, before the loop, so a panel shown beside it stays there while the
    // pupil goes on choosing.
    const auto [key, cell] = REPERCAS(m, board, cursor);
    cursor = cell;
    if (key == Key::Escape) return std::nullopt;
    if (key == Key::F1) {
      EXPLIQUE(m);
    } else if (board.states[cell] == kDone) {
      SayAlreadyDone(m);
    } else if (board.states[cell] != kWall) {
      // Enter on a wall meets none of these branches, and the loop waits for another choice.
      return cell;
    }
  }
}

void ShowDocumentation(Machine& m, const LexiconEntry& entry) {
  ShowPage(m, {Cleared{{kLightCyan}}, Cell{5, 2}, entry.word});
  PrintWrapped(m, {7, 2}, {kYellow}, entry.text, 78);
  m.draw.Box({{0, 48}, {639, 160}}, kLightGreen);
  CONTINUE(m);
}

void RunQuestion(Machine& m, Play& play, Board& board, int cell) {
  const Theme& theme = play.theme;
  // The state gives the type of the question, so it must be read before kDone replaces it below.
  const Question question = LoadQuestion(m.files, theme.base, theme.cells[cell].question, board.states[cell]);
  const Outcome outcome = PlayGame(m, play, question);
  // A passed question keeps its type, so the cell stays open for another try, and the picture
  // question is not asked. Any other outcome closes the cell, but only Found can lead to the
  // documentation.
  if (outcome == Outcome::Passed) return;
  if (outcome == Outcome::Found && !question.documentation.word.empty()) {
    ShowDocumentation(m, question.documentation);
  }
  AskPictureQuestion(m, play, question.picture);
  board.states[cell] = kDone;
}

void PlayGrid(Machine& m, Play& play, Board& board) {
  // A board that is already finished goes straight to the recapitulation; Escape leaves by the
  // return below, without it.
  for (int cursor = play.theme.start; !play.theme.IsFinished(board);) {
    const std::optional<int> cell = ChooseCell(m, board, cursor);
    if (!cell) return;
    cursor = *cell;
    RunQuestion(m, play, board, cursor);
  }
  PlayGame(m, play, LoadQuestion(m.files, play.theme.base, 0, QuestionType::Recapitulation));
}

}  // namespace

void PlayTheme(Machine& m, Play& play, Board& board) {
  PresentPicture(m, play);
  ShowOpening(m, play.theme);
  PlayGrid(m, play, board);
}

}  // namespace preau::wordquiz
