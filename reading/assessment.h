// What a run of an exercise is worth.
#pragma once

#include <string>

#include "reading/card.h"

namespace preau::reading {

struct Tally {
  int played = 0;
  int right = 0;
  int aids = 0;
  int done = 0;
  /// The exercise has no aid, and counts late answers in their place.
  bool aids_are_lateness = false;
  /// The run ended for want of a sentence.
  bool no_more = false;
};

/// From 11 for a faultless run downwards; an aid costs half a right answer. Something must have been played.
int Note(const Tally& tally);

/// Appends the run's result to the card, and raises the level if the run earns it. Says whether it did.
bool Record(Card& card, Exercise exercise, const Series& series, const Tally& tally, std::string date);

}  // namespace preau::reading
