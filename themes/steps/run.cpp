/*
 * Holds the score that runs through the steps: a total of errors, and a gauge column that moves
 * left over the grades. CountError changes both and StepGauge the gauge alone, so a step can weigh
 * a mistake differently in each. AskItem wraps a menu with the question that confirms a stop.
 */
#include "themes/steps/run.h"

#include <algorithm>

namespace preau::themes {
namespace {

// clang-format off
constexpr auto kGauge = std::to_array<PageItem>({
    Cell{kGaugeRow, 1},
    Ink{kGrey, kBlack},    Unended{"   à    refaire   "_cp},
    Ink{kBlack, kGreen},   Unended{"   passable  "},
    Ink{kBlack, kCyan},    Unended{" Assez Bien "},
    Ink{kBlack, kRed},     Unended{"   B I E N  "},
    Ink{kBlack, kMagenta}, Unended{" Très  Bien "_cp},
    Ink{kBlack, kBrown},   Unended{"  Excellent "},

    Cell{18, 3}, kYellowInk, "Avec les flèches, amène la fenêtre claire sur ton choix et tape sur ENTREE."_cp,
    Framed{FullRows(17, 19), kGreenInk},
    Cell{22, 20}, Ink{kBlack, kRed}, " UN CONSEIL : NE REPONDS QU'A COUP SUR.",
});
// clang-format on

}  // namespace

void DrawGauge(Machine& m) { ShowPage(m, kGauge); }

void StepGauge(Machine& m, Run& run, int columns) {
  constexpr int kEndOfLowestGrade = 18;
  // Stops at the last column of the lowest grade's label, which stays readable. From column 80, 62
  // single steps get there.
  run.gauge = std::max(run.gauge - columns, kEndOfLowestGrade);
  // Two blanks cover a move of one or two columns; a longer one would leave bits of the grades
  // between them.
  m.screen.Print({kGaugeRow, run.gauge}, {kGrey, kBlue}, "  ");
}

void CountError(Machine& m, Run& run, int columns) {
  ++run.errors;
  StepGauge(m, run, columns);
}

std::optional<int> AskItem(Machine& m, const Menu& menu, int& selected, Cell stop_question) {
  while (true) {
    const Choice choice = SelectOrLeave(m, menu, selected);
    // Stored even when the pupil pressed Escape, so declining to stop returns to the same item.
    selected = choice.item;
    if (choice.Confirmed()) return selected;
    if (ConfirmStop(m, stop_question)) return std::nullopt;
  }
}

}  // namespace preau::themes
