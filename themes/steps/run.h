// What the screens of the eight steps share. A step has the rows above the gauge.
#pragma once

#include "themes/rules.h"
#include "themes/widgets.h"

namespace preau::themes {

inline constexpr int kGaugeRow = 24;
inline constexpr int kLastStepRow = kGaugeRow - 1;
inline constexpr Blanked kBlankStep{FullRows(1, kLastStepRow), {kBlue, kBlue}};

/// Item 0 of the menus of answers.
inline constexpr int kDoesNotKnow = 0;

/// A sentence is explained from its third error on.
inline constexpr int kErrorsBeforeHelp = 2;

/// Where steps 1 to 5, then steps 6 and 7, ask whether to stop.
inline constexpr Cell kStopQuestion{10, 59};
inline constexpr Cell kLowStopQuestion{12, 55};

/// One run of a theme.
struct Run {
  const Theme& theme;
  int errors = 0;
  /// The column down to which errors have eaten the grades.
  int gauge = kScreenColumns;
};

/// The grades, and the advice that goes with the first question.
void DrawGauge(Machine& m);
void StepGauge(Machine& m, Run& run, int columns = 1);

/// One error more, and the gauge with it.
void CountError(Machine& m, Run& run, int columns = 1);

/// The item confirmed, which stays selected; nothing once the pupil has confirmed a stop.
std::optional<int> AskItem(Machine& m, const Menu& menu, int& selected, Cell stop_question = kStopQuestion);

}  // namespace preau::themes
