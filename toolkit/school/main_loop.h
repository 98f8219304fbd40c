// How a program starts, goes round its main menu and ends.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "toolkit/platform/machine.h"
#include "toolkit/school/notice.h"

namespace preau {

struct MainLoop {
  /// Reads the program's files. With a handler, a failure here still leads to the main menu.
  std::function<void()> start = [] {};
  /// One round of the main menu; an `Ending` leaves the loop.
  std::function<std::optional<Ending>()> turn;
  /// Shows the program's own message for a run-time failure. Without one, a failure ends the program.
  std::function<void()> on_failure{};
  /// What the loop itself has to say: work not saved or not printed.
  Notices notices{};
  /// A program for teachers alone says vous; the others find words that suit pupil and teacher alike.
  enum class Readers { Everyone, Teachers } readers = Readers::Everyone;
};

/// Runs a program that has the folder to itself. If another copy has it, says so and stops, as a program that must
/// stop does: it goes back to the launcher only if the launcher started it.
Ending RunMainLoop(Machine& m, const MainLoop& loop);

/// For a start that reads several files: a damaged one does not keep the others from being read. The first
/// failure is raised at the end; the others are reported.
void LoadEach(Machine& m, std::initializer_list<std::function<void()>> loads);

/// The school's label, at the top right of a title screen, cut at the screen's edge.
void ShowLabel(Machine& m, std::string_view label, Ink ink, int col = 70);

struct QuitQuestion {
  Cell at;
  Ink ink;
  std::string_view text = "QUITTER ?  Confirmez  O/N ";
};

/// On "o" or "O", says goodbye on a cleared screen and gives `Ending::Quit`. On any other key, nothing.
std::optional<Ending> ConfirmQuit(Machine& m, const QuitQuestion& question);

/// Clears the screen and shows `farewell`, if any.
Ending ReturnToLauncher(Machine& m, std::string_view farewell = {});

}  // namespace preau
