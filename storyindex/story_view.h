// What the screen shows of a story: its picture, its text with the holes, its index.
#pragma once

#include <vector>

#include "storyindex/story.h"
#include "toolkit/widgets/choice.h"

namespace preau::storyindex {

/// Shows the picture and its caption until a key. Gives back the picture.
Patch ShowPicture(Machine& m, const Story& story);

void ShowTextWithHoles(Machine& m, const Story& story, const std::vector<bool>& found, int selected);

/// Moves among the holes of the text on show. The item chosen is a word of the story.
Choice ChooseHole(Machine& m, const Story& story, const std::vector<bool>& found, int selected);

/// Puts a word in its hole, in the ink in force.
void RevealWord(Machine& m, const HiddenWord& word);

/// Takes the whole screen, until a key.
void ShowIndex(Machine& m, const Story& story);

}  // namespace preau::storyindex
