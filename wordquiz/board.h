// The cells of a theme's grid, and which of them are still to do.
#pragma once

#include <vector>

#include "toolkit/platform/geometry.h"

namespace preau::wordquiz {

inline constexpr int kMostColumns = 7;
inline constexpr int kMostRows = 8;

/// The numbers are those of the files. Any other one is a question without a game.
enum class QuestionType {
  Recapitulation = 0,
  OneTooMany = 1,
  OneAnswer = 2,
  SeveralAnswers = 3,
  Hangman = 5,
  MixedLetters = 7,
  VerticalLeft = 8,
  VerticalRight = 9,
  MentalCalc = 10,
  Scratch = 11,
  MusicCode = 12,
  SecretMessage = 13,
  LetterGrid = 14,
  BlinkingLetters = 15,
  Segments = 16,
  MixedSyllables = 17,
  Morse = 18,
  Zigzag = 19,
  CatchLetters = 20,
  Framing = 21,
  Typing = 22,
  Sieve = 23,
  SlicedWord = 24,
};

/// A cell's state is the type of its question, or one of these two.
inline constexpr QuestionType kWall{0};
inline constexpr QuestionType kDone{99};

/// Cells are numbered from 0, row by row.
struct Board {
  int columns = 0;
  int rows = 0;
  std::vector<QuestionType> states{};

  [[nodiscard]] Cell PlaceOf(int cell) const { return {cell / columns + 1, cell % columns + 1}; }
  [[nodiscard]] int CellAt(Cell place) const { return (place.row - 1) * columns + place.col - 1; }

  /// Whether the cursor can go there.
  [[nodiscard]] bool Holds(Cell place) const {
    return place.row >= 1 && place.row <= rows && place.col >= 1 && place.col <= columns &&
           states[CellAt(place)] != kWall;
  }
};

}  // namespace preau::wordquiz
