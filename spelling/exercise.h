// An exercise and its file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::spelling {

inline constexpr int kMostSentences = 50;
inline constexpr int kMostAnswers = 6;
/// A longer one would push the answer menu's frame into the OUI stack.
inline constexpr int kLongestAnswer = 23;
/// What fits every screen and printed page. A file may go up to a whole screen line.
inline constexpr int kLongestTitle = 38;
inline constexpr int kLongestRule = 76;

/// One of the answers that the pupil chooses from.
struct Proposal {
  std::string text;
  /// Shown to a pupil who misses this answer. May be empty.
  std::string rule{};

  [[nodiscard]] bool IsNothing() const;
  [[nodiscard]] bool IsAnythingElse() const;
  /// As the answer menu words it.
  [[nodiscard]] std::string Label() const;
  bool operator==(const Proposal&) const = default;
};

struct Sentence {
  /// The index of the right answer.
  int answer = 0;
  std::string text;
  char separator = ' ';

  /// As the file has it: the answer's number, the separator, the text.
  [[nodiscard]] std::string Line() const;
  bool operator==(const Sentence&) const = default;
};

struct Exercise {
  std::string title;
  std::vector<Proposal> answers;
  std::vector<Sentence> sentences;

  [[nodiscard]] bool HasRules() const;
  [[nodiscard]] std::vector<std::string> Labels() const;
  [[nodiscard]] int LongestAnswer() const;
  /// Every gap is as wide, so that none gives its answer away.
  [[nodiscard]] int GapWidth() const;
  /// How many sentences have this right answer.
  [[nodiscard]] int Uses(int answer) const;
  /// For an answer that no sentence uses.
  void RemoveAnswer(int answer);
  bool operator==(const Exercise&) const = default;
};

/// Why the pupil's screen could not show this sentence, in words for the teacher.
std::optional<std::string> SentenceFault(std::string_view text, int gap_width);

Exercise LoadExercise(Folder& files, std::string_view file);
/// The file of an exercise, as it is saved.
ItemWriter ExerciseItems(const Exercise& exercise);

}  // namespace preau::spelling
