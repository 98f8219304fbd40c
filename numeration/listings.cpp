/*
 * Lays out a pupil's results as a table of fixed columns. The functions write to a TextDevice, so
 * the teacher's screen and the Paper built by CardListing get the same lines. ListHeading must
 * come first, then ListResult once for each result.
 */
#include "numeration/listings.h"

#include "toolkit/platform/text.h"

namespace preau::numeration {
namespace {

struct Column {
  int col;
  Ink ink;
};

constexpr Column kExercise{20, {kYellow}};
constexpr Column kLevel{40, {kLightGreen}};
constexpr Column kScore{60, {kLightMagenta}};
constexpr Column kPercentage{75, {kLightMagenta}};

/// In a card, these stand in place of the number of answers given.
constexpr int kEliminated = 998;
// Both marks are tested before any arithmetic, so a real count of answers must stay below 998.
constexpr int kGaveUp = 999;

void Fill(TextDevice& out, Column column, std::string_view text) {
  out.SetInk(column.ink);
  out.Tab(column.col);
  out.Print(text);
}

}  // namespace

void ListHeading(TextDevice& out, const PupilCard& card) {
  // The name is cut to 17 characters; with a space on either side it takes 19 columns and ends
  // just before the next heading, at column 20.
  out.Print({kBlue, kGrey}, " " + Left(card.name, kExercise.col - 3) + " ");
  Fill(out, kExercise, "Exercice");
  Fill(out, kLevel, "Niveau");
  Fill(out, kScore, "Justes/Essais     %");
  out.PrintLine();
  out.PrintLine({kWhite}, Repeat('=', 80));
}

void ListResult(TextDevice& out, const Titles& titles, const ResultRecord& result) {
  const auto [right, given] = result.tally;
  out.Print({kWhite}, result.date);
  Fill(out, kExercise, titles.Name(result.exercise));
  Fill(out, kLevel, titles.ShortLevelName(result.exercise, result.level));
  if (given == kEliminated || given == kGaveUp) {
    Fill(out, kScore, given == kEliminated ? "éliminé"_cp : "a abandonné"_cp);
  } else {
    Fill(out, kScore, Number(right) + "sur" + Number(given));
    // Multiplying first keeps the precision, and the division rounds down: 7 out of 9 is 700 / 9,
    // shown as 77. The divisor is not zero for results stored by RunPupilSession, which skips runs
    // without an answer.
    Fill(out, kPercentage, Number(right * 100 / given) + "%");
  }
  out.PrintLine();
}

Paper CardListing(const Titles& titles, const PupilCard& card) {
  Paper paper;
  ListHeading(paper, card);
  for (const ResultRecord& result : card.results) ListResult(paper, titles, result);
  return paper;
}

}  // namespace preau::numeration
