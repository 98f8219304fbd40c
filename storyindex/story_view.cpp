/*
 * Paints a story in stages: the picture with its caption, the text with its words masked, and the
 * index. One routine paints a hole both when the text first appears and when the highlight moves,
 * so the two cannot differ. Choosing a hole or revealing a word draws over the text, which
 * therefore has to be on the screen first.
 */
#include "storyindex/story_view.h"

#include "storyindex/menu.h"
#include "storyindex/rules.h"
#include "storyindex/wrapping.h"

namespace preau::storyindex {
namespace {

constexpr Colour kTextColour = kLightCyan;

constexpr int RowOf(int line) { return 2 * (line + 1); }

Cell PlaceOf(const Hole& hole) { return {RowOf(hole.line), hole.col}; }

void PaintHole(Machine& m, const HiddenWord& word, bool found, bool highlighted) {
  // Set for a found word too, because RevealWord prints in the ink in force.
  m.screen.SetInk({highlighted ? kYellow : kTextColour});
  if (found) return RevealWord(m, word);
  m.screen.Print(PlaceOf(word.hole), Repeat(highlighted ? U'▌'_cp : U'█'_cp, word.hole.length));
}

}  // namespace

Patch ShowPicture(Machine& m, const Story& story) {
  m.screen.Clear({kWhite});
  m.DrawPicture(story.picture_file, story.picture_corner);
  // Taken before the caption and the frame are drawn, so that the patch holds the picture alone.
  const Patch picture = m.draw.Grab({{0, 0}, story.picture_corner});
  m.screen.MoveTo({20, 1});
  for (const std::string& line : CutIntoLines(story.caption, m.screen.Width())) m.screen.PrintLine(line);
  m.draw.Box({{0, 288}, {639, 368}}, kCyan);
  PressAnyKey(m, {29, 2});
  return picture;
}

void ShowTextWithHoles(Machine& m, const Story& story, const std::vector<bool>& found, int selected) {
  const int lines = Count(story.lines);
  for (int line = 0; line < lines; ++line) m.screen.Print({RowOf(line), 1}, {kTextColour}, story.lines[line]);
  m.draw.Box({{0, 8}, PixelOf({RowOf(lines), 62})}, kTextColour);
  // The lines are printed with their words in them, so the holes must be painted afterwards to
  // cover them.
  for (int word = 0; word < Count(story.words); ++word) {
    PaintHole(m, story.words[word], found[word], word == selected);
  }
}

Choice ChooseHole(Machine& m, const Story& story, const std::vector<bool>& found, int selected) {
  return Choose(
      m, {.dropped_on_entry = 1}, selected,
      [&](int word, bool highlighted) { PaintHole(m, story.words[word], found[word], highlighted); },
      [&](Key key, int word) { return Step{WordAfterKey(story, word, key)}; });
}

void RevealWord(Machine& m, const HiddenWord& word) {
  m.screen.Print(PlaceOf(word.hole), Padded(word.text, word.hole.length));
}

void ShowIndex(Machine& m, const Story& story) {
  constexpr int kRows = 20;
  constexpr std::array kColumns = {3, 20, 40, 60};
  m.screen.Clear({kWhite});
  m.draw.Box({{0, 8}, {639, 400}}, kWhite);
  m.screen.Print({1, 10}, " Les mots de cet index sont écrits comme dans un dictionnaire "_cp);
  for (int i = 0; i < Count(story.index); ++i) {
    // Fills column by column: entry 45 goes to row 4 + 5 = 9 of the third column, at 40. Four
    // columns of 20 give 80 places.
    m.screen.Print({4 + i % kRows, kColumns[i / kRows]}, {kYellow}, story.index[i]);
  }
  m.screen.Print({27, 1}, {kWhite}, " Cet index contient tous les mots à trouver ainsi que des mots inutiles."_cp);
  PressAnyKey(m, {30, 2});
}

}  // namespace preau::storyindex
