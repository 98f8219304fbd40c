/*
 * Takes a program round its main menu, and past a run-time failure when the program has a handler
 * for it. The folder is claimed first, then `start` runs once and `turn` repeats until it gives an
 * `Ending`. A failure caught in one round is explained at the beginning of the next, before the
 * menu comes back.
 */
#include "toolkit/school/main_loop.h"

#include <exception>
#include <utility>

#include "toolkit/school/notice.h"
#include "toolkit/widgets/prompts.h"

namespace preau {
namespace {

void SayOnClearScreen(Machine& m, std::string_view text) {
  m.screen.Clear();
  m.screen.Print(text);
  if (!text.empty()) DELAI(m, kGlance);
}

// A program's own message names no cause, and nobody reads the error output of a program started from the desktop.
void SayWhatFailed(Machine& m, const Notices& notices, const std::exception_ptr& failure) {
  try {
    // The narrower kinds come first: clauses are tried in order, and `RunFailure` would take these
    // too.
    std::rethrow_exception(failure);
  } catch (const SaveFailure& not_saved) {
    // Pupil or teacher: whoever reads it, the words suit them.
    ShowForAWhile(m, notices.pupil, {"Je n'ai pas pu enregistrer."_cp, not_saved.what()}, 6s);
  } catch (const PrintFailure& not_printed) {
    SayNotPrinted(m, notices.teacher, not_printed);
  } catch (const RunFailure&) {
    // The program's own message is enough.
  }
}

}  // namespace

Ending RunMainLoop(Machine& m, const MainLoop& loop) {
  const std::optional<Descriptor> claim = m.files.Claim();
  if (!claim) {
    const bool teachers = loop.readers == MainLoop::Readers::Teachers;
    ShowWarning(m, teachers ? loop.notices.teacher : loop.notices.pupil,
                {"Ce programme est déjà en cours d'utilisation dans une autre fenêtre."_cp,
                 teachers ? "Continuez dans cette autre fenêtre, ou fermez-la d'abord."_cp
                          : "Il faut continuer dans cette autre fenêtre, ou la fermer d'abord."_cp});
    return Ending::Failed;
  }
  bool started = false;
  std::exception_ptr failed;
  while (true) {
    try {
      // The flag is set before the call, so a `start` that throws is not run again: the next round
      // goes on to the menu.
      if (!std::exchange(started, true)) loop.start();
      // Inside the try, since the program's own message may read a file again.
      if (failed) {
        // `failed` is emptied before anything is shown. If the handler fails in its turn, the
        // catch below keeps that new failure for the next round.
        SayWhatFailed(m, loop.notices, std::exchange(failed, nullptr));
        loop.on_failure();
      }
      if (const std::optional<Ending> ending = loop.turn()) return *ending;
    } catch (const RunFailure& failure) {
      if (!loop.on_failure) throw;
      m.Report(failure);
      failed = std::current_exception();
    }
  }
}

void LoadEach(Machine& m, std::initializer_list<std::function<void()>> loads) {
  std::exception_ptr first;
  for (const auto& load : loads) {
    try {
      load();
    } catch (const RunFailure& failure) {
      // Tested before `first` is set, so the failure rethrown below is not reported here as well.
      // If loads 1 and 3 of three fail, 2 is still read, 3 is reported and 1 is raised.
      if (first) m.Report(failure);
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void ShowLabel(Machine& m, std::string_view label, Ink ink, int col) {
  // With 80 columns and `col` 70, 80 - 70 + 1 = 11 characters fit.
  m.screen.Print({1, col}, ink, Left(label, m.screen.Width() - col + 1));
}

std::optional<Ending> ConfirmQuit(Machine& m, const QuitQuestion& question) {
  m.screen.Print(question.at, question.ink, question.text);
  if (Upper(CharacterOf(m.keyboard.Wait())) != 'O') return std::nullopt;
  SayOnClearScreen(m, " AU REVOIR...");
  return Ending::Quit;
}

Ending ReturnToLauncher(Machine& m, std::string_view farewell) {
  SayOnClearScreen(m, farewell);
  return Ending::HandOver;
}

}  // namespace preau
