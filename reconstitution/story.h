// A text to rebuild, as its module file gives it. Texts, elements and alternatives are numbered from 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"
#include "toolkit/platform/geometry.h"

namespace preau::reconstitution {

inline constexpr int kIndicationsRow = 8;

/// What stands on one row of the screen.
struct Piece {
  Cell at;
  std::string text;
};

struct Element {
  /// One for an element that is simply shown; none for the place where the ending is chosen.
  std::vector<std::string> alternatives;
  int right = 0;
  /// The right alternative in its place: two pieces when it is split.
  std::vector<Piece> pieces;
  /// The rows of each alternative's explanation.
  std::vector<std::vector<std::string>> explanations;

  [[nodiscard]] bool IsFork() const { return alternatives.empty(); }
  [[nodiscard]] bool IsQuestion() const { return alternatives.size() > 1; }
  /// The last rows of the screen, less the one that the tallest menu takes.
  [[nodiscard]] Rows ExplanationRows() const;
};

/// The elements from `first` up to, but without, `end`.
struct Stretch {
  int first;
  int end;
};

struct StoryEnding {
  std::string title;
  Stretch elements;
};

struct Story {
  std::vector<std::string> indications;
  int indications_frame_bottom = 0;
  bool shown_first = false;
  std::vector<Element> elements;
  /// How many elements come before the endings differ.
  int common_count = 0;
  std::vector<StoryEnding> endings;
};

std::string ModuleFile(int text);

/// Whatever it gives back fits the screen, and its endings lie after their one fork.
Story LoadStory(Folder& files, int text, std::string_view key);

}  // namespace preau::reconstitution
