#include "toolkit/school/main_loop.h"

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

}  // namespace

Ending RunMainLoop(Machine& m, const MainLoop& loop) {
  const std::optional<Descriptor> claim = m.files.Claim();
  if (!claim) {
    ShowWarning(m, {"Ce programme est déjà en cours d'utilisation dans une autre fenêtre."_cp,
                    "Continue dans cette autre fenêtre, ou ferme-la d'abord."_cp});
    return Ending::HandOver;
  }
  bool started = false;
  bool failed = false;
  while (true) {
    try {
      if (!std::exchange(started, true)) loop.start();
      // Inside the try: the screen-copy key can fail even while the handler waits.
      if (std::exchange(failed, false)) loop.on_failure();
      if (const std::optional<Ending> ending = loop.turn()) return *ending;
    } catch (const RunFailure& failure) {
      if (!loop.on_failure) throw;
      m.Report(failure);
      failed = true;
    }
  }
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
