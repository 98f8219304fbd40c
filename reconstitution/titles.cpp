/*
 * Draws the titles in two columns, with a coloured mark for each status, and lets the pupil choose
 * one. ChooseTitle first cuts the list to what fits, then repeats a round of frame, marks and
 * chooser until Enter or Escape; F1 shows what the marks mean and starts the round again. Marks
 * and titles take their places from the same layout, so they stay in line.
 */
#include "reconstitution/titles.h"

#include <algorithm>

#include "reconstitution/widgets.h"

namespace preau::reconstitution {
namespace {

// Columns start at 7 and 47: (80 - 7 + 40 - 30) / 40 gives 2, and 2 times 20 rows makes 40 places.
constexpr ListShape kTitleList{.noun = "titres", .width = 30, .layout = {.first = {3, 7}, .rows = 20, .pitch = 40}};
constexpr Framed kListFrame = DoubleFrame(Cols{1, 80}, Rows{2, 23});
/// From the start of a title to the frame.
constexpr int kRoomForTitle = 33;
constexpr int kMarkOffset = -4;

Colour MarkColour(Status status) {
  switch (status) {
    case Status::Unfinished: return kYellow;
    case Status::Failed: return kLightRed;
    case Status::Succeeded: return kLightGreen;
    case Status::NotDone: break;
  }
  // A text not begun has its mark in the colour of the background: it is printed, but cannot be
  // seen.
  return kInk.bg;
}

void ShowMark(Machine& m, Cell at, Status status) { m.screen.Print(at, {MarkColour(status), kInk.bg}, "**>"); }

void ShowDoneNotice(Machine& m) {
  constexpr Area kWindow{Cols{45, 76}, Rows{3, 12}};
  ShowPage(m, {Blanked{kWindow, {kWhite}}, Block{4, 47}, " Tu as déjà fait les textes "_cp,
               " qui sont repérés par **→."_cp, Block{7, 50}, Ink{kYellow}, " **→ texte inachevé "_cp,
               Ink{kLightGreen}, " **→ travail réussi "_cp, Ink{kLightRed}, " **→ échec"_cp,
               Framed{kWindow, {kWhite}, Frame::Double}, Cell{11, 53}, "Presse une touche."});
  m.keyboard.Wait();
}

}  // namespace

void ListTitles(Machine& m, const std::vector<Title>& titles) {
  for (int text = 0; text < std::min(Count(titles), kTitleList.Capacity()); ++text) {
    m.screen.Print(kTitleList.layout.Place(text), kInk, Left(titles[text].whole_line, kRoomForTitle));
  }
  ShowPage(m, {kListFrame});
}

void ShowStatusLegend(Machine& m, int text_count, const Pupil& pupil) {
  for (int text = 0; text < std::min(text_count, kTitleList.Capacity()); ++text) {
    ShowMark(m, kTitleList.layout.Place(text).Right(kMarkOffset), StatusOf(pupil, text));
  }
  m.screen.Print({24, 41}, kInk, "     inachevé     échec     réussite"_cp);
  ShowMark(m, {24, 42}, Status::Unfinished);
  ShowMark(m, {24, 55}, Status::Failed);
  ShowMark(m, {24, 65}, Status::Succeeded);
}

std::optional<int> ChooseTitle(Machine& m, std::vector<Title>& titles, const Pupil& pupil) {
  if (titles.empty()) throw RunFailure(kTitlesFile, "aucun texte");
  // The caller's own list is cut, so the index returned fits it: 41 titles become 40.
  titles.resize(FitList(m, kTitleList, Count(titles)));
  Items names;
  for (const Title& title : titles) names.push_back(title.name);
  while (true) {
    ShowPage(m, {Cleared{kInk}, kListFrame});
    ShowStatusLegend(m, Count(titles), pupil);
    const Choice choice = ShowTitleList(m, kTitleList, names);
    if (choice.Confirmed()) return choice.item;
    if (choice.Escaped()) return std::nullopt;
    // Neither confirmed nor escaped: it was F1. The notice covers part of the list, hence the full
    // redraw of the next round.
    ShowDoneNotice(m);
  }
}

}  // namespace preau::reconstitution
