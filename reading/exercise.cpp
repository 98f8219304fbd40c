/*
 * Keeps the name and the shortest useful run of each exercise in one table, which NameOf and
 * FewestSentences read, and lists the exercises that suit a kind of series.
 */
#include "reading/exercise.h"

#include <array>

#include "toolkit/platform/cp437.h"

namespace preau::reading {
namespace {

struct Facts {
  std::string_view name;
  int fewest_sentences;
};

// Indexed by the Exercise value, so the rows must stay in the order of the enum: kFlash is 3 and
// finds the fourth row, with 5 sentences.
constexpr std::array<Facts, kExerciseCount> kFacts = {{
    {" Reconstituer une ph. ", 5},
    {"  Finir une phrase    ", 8},
    {"  Les mots effacés    "_cp, 8},
    {"     F l a s h        ", 5},
    {"   D é c o d a g e    "_cp, 8},
    {"    Mots mélangés     "_cp, 8},
    {"  Phrases  mélangées  "_cp, 6},
    {"  Questions  de sens  ", 20},
}};

}  // namespace

std::string_view NameOf(Exercise exercise) { return kFacts[exercise].name; }

int FewestSentences(Exercise exercise) { return kFacts[exercise].fewest_sentences; }

std::vector<Exercise> ExercisesFor(SeriesKind kind) {
  if (kind == SeriesKind::Questions) return {kQuestions};
  // A story goes without the two exercises that mix words or sentences.
  if (kind == SeriesKind::Story) return {kRebuild, kFinish, kErasedWords, kFlash, kDecode};
  return {kRebuild, kFinish, kErasedWords, kFlash, kDecode, kMixedWords, kMixedSentences};
}

}  // namespace preau::reading
