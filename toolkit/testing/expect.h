// What a test file includes: GoogleTest, the player, and checks that print the screen when they fail.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "toolkit/testing/class_folder.h"
#include "toolkit/testing/player.h"

namespace preau {

inline ::testing::AssertionResult OnScreen(const Player& player, bool holds, std::string_view expected) {
  if (holds) return ::testing::AssertionSuccess() << '\n' << player.ScreenText();
  return ::testing::AssertionFailure() << "expected " << ToUtf8(expected) << " on\n" << player.ScreenText();
}

/// `EXPECT_TRUE(Shows(player, "Bonjour"))`.
inline ::testing::AssertionResult Shows(const Player& player, std::string_view text) {
  return OnScreen(player, player.Sees(text), text);
}

inline ::testing::AssertionResult ShowsAt(const Player& player, Cell at, std::string_view text) {
  return OnScreen(player, player.Row(at.row).substr(at.col - 1).starts_with(text), text);
}

/// So far the program has reported no failure and no screen has scrolled.
inline ::testing::AssertionResult RanCleanly(const Player& player) {
  const HostLog& log = player.Log();
  if (!log.failures.empty()) return OnScreen(player, false, "no failure, but met " + log.failures.front());
  return OnScreen(player, !log.scrolled, "no scrolling");
}

/// A folder of what a program ships, and that program running on it.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest(std::string_view executable, Program program) : folder_(executable), program_(std::move(program)) {}

  /// Starts the program, afresh if it was running.
  Player& Start(HostOptions options = {}) {
    player_.reset();
    return player_.emplace(program_, folder_.Path(), std::move(options));
  }

  ClassFolder folder_;
  std::optional<Player> player_;

 private:
  Program program_;
};

/// A program made of one routine, for testing that routine alone.
template <typename Routine>
Program ProgramOf(Routine routine) {
  return [routine](Machine& m) {
    routine(m);
    return Ending::Quit;
  };
}

inline void PrintTo(const Cell& cell, std::ostream* out) { *out << "row " << cell.row << ", column " << cell.col; }

}  // namespace preau
