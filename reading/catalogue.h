// The screen where a series is chosen.
#pragma once

#include <optional>

#include "reading/classroom.h"
#include "reading/series.h"
#include "toolkit/widgets/choice.h"

namespace preau::reading {

/// Lets the user choose a series, loads it and has the choice confirmed. Nothing when the user goes back.
std::optional<Series> CHARGDON(Machine& m, const Settings& settings);

/// Clears the screen and draws the four empty columns of the catalogue.
void DrawCatalogueColumns(Machine& m);
/// The catalogue must not be empty.
Choice ChooseInCatalogue(Machine& m, const Catalogue& catalogue);

}  // namespace preau::reading
