// A pupil's card: the log of exercises, and the errors made in each category.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dictation/ending_sets.h"
#include "dictation/levels.h"
#include "dictation/register_file.h"

namespace preau::dictation {

inline constexpr const char* kEveryCard = "*.mrf";

/// Written as the exercise starts, so that one that is left stays on the card.
struct ResultRecord {
  TextId text;
  std::string title;
  bool done = false;
  std::string score = "Abandon";
};

/// How many gaps of one set were missed at the first try.
using CategoryCounter = int;

struct PupilCard {
  Pupil pupil;
  std::vector<ResultRecord> records{};
  std::array<CategoryCounter, kLastSet> counters{};

  CategoryCounter& Errors(int set) { return counters.at(set - 1); }
  [[nodiscard]] CategoryCounter Errors(int set) const { return counters.at(set - 1); }
  [[nodiscard]] bool HasDone(TextId text) const;
};

std::string CardFile(std::string_view name);

PupilCard LoadPupilCard(Folder& files, const Pupil& pupil);
void SavePupilCard(Folder& files, const PupilCard& card);
ItemWriter CardItems(const PupilCard& card);

}  // namespace preau::dictation
