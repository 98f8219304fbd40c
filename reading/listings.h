// Results and series as lines of text, for the screen or for paper.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reading/card.h"
#include "toolkit/platform/printer.h"

namespace preau::reading {

/// A listed pupil, with the card if it can be read.
struct PupilRecord {
  std::string name;
  std::optional<Card> card;
};

inline constexpr std::string_view kUnreadableCard = "fiche illisible";

/// As much of a name as a list shows.
std::string ListedName(std::string_view name);

void ListCardHeading(TextDevice& out, const Card& card);
void ListResult(TextDevice& out, const Result& result);

Paper CardListing(const Card& card);
Paper ClassListing(std::string_view date, const std::vector<PupilRecord>& records);

/// Every wording of a sentence, then its extra words, in lines of less than 80 characters.
std::vector<std::string> SentenceLines(int number, const Sentence& sentence);
Paper SeriesListing(const Series& series);

}  // namespace preau::reading
