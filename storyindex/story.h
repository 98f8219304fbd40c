// A story file: the text, its hidden words with their clues, and the index.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"
#include "toolkit/platform/geometry.h"
#include "toolkit/platform/text.h"

namespace preau::storyindex {

/// The picture stands on this row of pixels during the game.
inline constexpr int kPictureBottom = 463;

struct ClueKind {
  std::string_view code;
  std::string_view name;
};

inline constexpr auto kClueKinds = std::to_array<ClueKind>({
    {"Na", "Nature"},
    {"Le", "Lettres"},
    {"Vo", "Vocabulaire"},
    {"Sv", "Sens vague"},
    {"Sa", "Sens approché"_cp},
    {"Sp", "Sens précis"_cp},
    {"De", "Devinette"},
    {"Pa", "Particularité"_cp},
    {"Ac", "Accord"},
    {"Co", "Conjugaison"},
    {"Me", "Message"},
    {"Cd", "Codage"},
    {"Je", "Jeu de mots"},
    {"Lm", "Lett.mélangées"_cp},
});

struct Clue {
  ClueKind kind;
  std::string text;
  int price = 0;
};

/// Where a word is hidden: a line of the story, from 0, and a column of the screen.
struct Hole {
  int line = 0;
  int col = 1;
  int length = 0;
};

struct HiddenWord {
  Hole hole;
  std::string text{};
  /// What an answer must contain to count as this word, misspelt.
  std::string stem{};
  int ending_length = 0;
  std::string ending{};
  std::vector<Clue> clues{};
};

struct Story {
  std::string caption;
  std::string picture_file;
  /// The picture's bottom right corner.
  Point picture_corner;
  std::vector<std::string> lines;
  /// In reading order. Every line has at least one.
  std::vector<HiddenWord> words;
  int word_value = 0;
  std::vector<std::string> index;
};

Story LoadText(Folder& files, std::string_view file);

}  // namespace preau::storyindex
