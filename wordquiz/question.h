// A theme's question file.
#pragma once

#include <string>
#include <vector>

#include "wordquiz/lexicon.h"
#include "wordquiz/theme.h"

namespace preau::wordquiz {

using Words = std::vector<std::string>;

/// Empty beyond the end of the list.
std::string Element(const Words& list, int index);

enum class PictureMode { None, Number, Text, Area };

struct PictureQuestion {
  PictureMode mode = PictureMode::None;
  std::string text{};
  int answer = 0;
  Fill area{};
};

/// What the three lists hold depends on the game.
struct Question {
  QuestionType type;
  std::string definition;
  Words list1;
  Words list2;
  Words list3;
  LexiconEntry documentation{};
  PictureQuestion picture{};

  /// What most games are about.
  [[nodiscard]] std::string Word() const { return Element(list2, 0); }
};

/// The length of the longest word that a game takes; 0 when it is not about one word.
int LongestWord(QuestionType type);

/// Question 0 is the recapitulation. One that the game of its type could not play is a run-time failure.
Question LoadQuestion(Folder& files, const std::string& base, int number, QuestionType type);

/// The dots and dashes ('_') of A to Z.
Words LoadMorseCodes(Folder& files);

}  // namespace preau::wordquiz
