// A pupil who knows the answers, and reads the screen for what is drawn at random.
#pragma once

#include "toolkit/testing/expect.h"
#include "wordquiz/question.h"

namespace preau::wordquiz {

/// Goes through a game's instructions, up to its first wait for an answer.
void Begin(Player& player, const Question& question);

/// From there, answers without a mistake until the game is over.
void Solve(Player& player, const Question& question);

/// Moves the highlight of the menu on show to that item, and confirms it.
void ChooseItem(Player& player, int item);

/// The text from that place to the end of its row.
std::string TextAt(const Player& player, Cell at);

/// Lets the letters go by until the one to catch is on show.
void AwaitLetterToCatch(Player& player);

/// On the grid screen: takes the cursor to a cell, plays it, and comes back.
void PlayCell(Player& player, Folder& files, const Theme& theme, int from, int cell);

/// From the grid screen as it opens, plays every cell that is open on `board`, and the recapitulation.
void FinishTheme(Player& player, Folder& files, const Theme& theme, const Board& board);

/// The arrow keys that lead from one cell to another; nothing when walls are in the way.
std::optional<std::vector<Key>> WayBetween(const Board& board, int from, int to);

}  // namespace preau::wordquiz
