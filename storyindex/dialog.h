// The dialog window, at the bottom right of the game's screen, and the score panel under it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storyindex/rules.h"
#include "storyindex/wrapping.h"
#include "toolkit/platform/machine.h"

namespace preau::storyindex {

/// The window's right edge does not move: a wider text pushes it to the left. Its colour stays in force.
void DrawDialogWindow(Machine& m, Colour colour, int text_width = kDialogWidth);

/// Prints in the ink in force.
void WrapDialogText(Machine& m, std::string_view text, int text_width = kDialogWidth);

enum class KeyHelp { Holes, Clues };

void ShowKeyHelp(Machine& m, KeyHelp help);

/// Shows the word until a key.
void ShowAnswer(Machine& m, const HiddenWord& word);

/// Asks for a word above one dot for each of its letters. Nothing after Escape; never an empty answer.
std::optional<std::string> EnterWord(Machine& m, std::string_view prompt, const HiddenWord& word);

/// Says what is wrong, until a key.
void DiagnoseWrongWord(Machine& m, std::string_view typed, const HiddenWord& word);

/// Whether the pupil wants to stop. If not, the window is as it was.
bool ConfirmStop(Machine& m);

/// These two draw in the ink in force.
void DrawScorePanel(Machine& m, const Game& game);
void ShowScoreValues(Machine& m, const Game& game);

}  // namespace preau::storyindex
