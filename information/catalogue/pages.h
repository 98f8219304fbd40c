// The pages of the catalogue. Each one stays until it has been read.
#pragma once

#include "information/catalogue/offer.h"
#include "toolkit/platform/machine.h"

namespace preau::catalogue {

inline constexpr Ink kPaper{kBlack, kWhite};

void ShowReasons(Machine& m, const Offer& offer);
void ShowHowToPrint(Machine& m);
void ShowDetail(Machine& m, const Offer& offer);
void ShowWordSeries(Machine& m);
/// The teacher prints it with the screen-copy key.
void ShowOrderForm(Machine& m, const Offer& offer);

}  // namespace preau::catalogue
