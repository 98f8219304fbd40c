// What the program reads once, at start: the settings and the titles of the stories.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::storyindex {

inline constexpr const char* kExtension = ".vnk";
inline constexpr int kTitlesPerLevel = 25;
inline constexpr int kMostTitles = 2 * kTitlesPerLevel;

struct Settings {
  std::string label;
  /// Either one opens the pupil list.
  std::array<std::string, 2> access_codes;
  /// A story that is new to the pupil is worth its word value this many times.
  int value_multiplier = 0;
};

struct Title {
  std::string text;
  std::string story_file;
};

struct Classroom {
  Settings settings;
  /// Never empty. A text is known by its rank here, from 0.
  std::vector<Title> titles;
};

Classroom LoadClassroom(Folder& files);

}  // namespace preau::storyindex
