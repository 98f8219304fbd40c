// The cabinet and the operations, as the game and its rules show them.
#pragma once

#include "cabinet/game.h"
#include "toolkit/platform/machine.h"

namespace preau::cabinet {

/// The top left corner of a drawer's front.
constexpr Point CornerOf(int drawer) { return {80 * ColumnOf(drawer) - 46, 24 * RowOf(drawer) - 7}; }

void DrawCabinet(Machine& m);
void ShowDrawerNumbers(Machine& m, const Cabinet& cabinet);

/// The current number, on the cornice. Given none, the place is left bare.
void ShowStartNumber(Machine& m, std::optional<int> number);

/// The operations that can be applied to `number`.
void ShowOperations(Machine& m, const Operations& operations, int number);

/// Shows the content, and the sentence that goes with a hint.
void OpenDrawer(Machine& m, const Cabinet& cabinet, int drawer);
void CloseDrawer(Machine& m, const Cabinet& cabinet, int drawer);

void ShowExplosion(Machine& m, int drawer);

}  // namespace preau::cabinet
