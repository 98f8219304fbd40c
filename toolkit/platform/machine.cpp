/*
 * Runs a program and turns whatever it throws into an `Ending`. A failure goes through
 * `ShowLastFailure`, which reports it, shows it and waits for a key; `RunProgram` then chooses
 * between stopping and going back to the launcher. `DrawPicture` handles its own failures, so the
 * program carries on without the picture.
 */
#include "toolkit/platform/machine.h"

#include <algorithm>

#include "toolkit/platform/picture.h"

namespace preau {
namespace {

Patch CutAt(const Patch& picture, Point far_corner) {
  // The corner is included, hence the 1 added: (99, 49) keeps at most 100 by 50 pixels.
  Patch cut{std::clamp(far_corner.x + 1, 0, picture.width), {}};
  const int height = std::min(far_corner.y + 1, Count(picture.pixels) / picture.width);
  auto row = picture.pixels.begin();
  for (int y = 0; y < height; ++y, row += picture.width) cut.pixels.insert(cut.pixels.end(), row, row + cut.width);
  return cut;
}

// False when the window was closed on it.
bool ShowLastFailure(Machine& m, const RunFailure& failure) {
  // Reported before the wait, so closing the window on the message loses nothing.
  m.Report(failure);
  m.screen.SetMode(Mode::Text80);
  m.screen.PrintLine({8, 3}, {kLightRed}, "Le programme doit s'arrêter.\n"_cp);
  if (dynamic_cast<const PrintFailure*>(&failure) != nullptr) {
    m.screen.PrintLine({kWhite}, "  L'impression n'a pas pu se faire."_cp);
  }
  for (const std::string& line : Wrap(Left(failure.what(), 600), 76)) m.screen.PrintLine({kWhite}, "  " + line);
  m.screen.Print({25, 3}, {kYellow}, "Appuyez sur une touche.");
  try {
    m.keyboard.Wait();
  } catch (const RunFailure& second) {
    // A failure during the wait is only reported and counts as the key press; showing it too could
    // go on without end.
    m.Report(second);
  } catch (const Closed&) {
    return false;
  }
  return true;
}

}  // namespace

Machine::Machine(Host& host, std::string folder)
    : host_(host), random(host.FirstSeed()), files(std::move(folder)) {}

void Machine::DrawPicture(std::string_view name, Point far_corner) {
  try {
    const std::optional<Patch> picture = DecodePicture(files.ReadBytes(name));
    if (!picture) throw RunFailure(name, "image illisible");
    // Reading, decoding and cutting all come before `Put`, so a failure in them leaves the screen
    // as it was.
    draw.Put({0, 0}, CutAt(*picture, far_corner));
  } catch (const RunFailure& failure) {
    Report(failure);
  }
}

Ending RunProgram(Machine& m, const Program& program, StartedBy started_by) {
  Ending ending = Ending::Failed;
  try {
    ending = program(m);
  } catch (const Closed&) {
    return Ending::Quit;
  } catch (const RunFailure& failure) {
    if (!ShowLastFailure(m, failure)) return Ending::Failed;
  } catch (const std::exception& fault) {
    if (!ShowLastFailure(m, RunFailure("erreur interne", fault.what()))) return Ending::Failed;
  }
  // A program that had to stop, with a message of its own or this one.
  if (ending != Ending::Failed || started_by == StartedBy::Hand) return ending;
  // The program may have named another successor before it failed; this puts back the launcher and
  // the same folder.
  m.successor = {};
  return Ending::HandOver;
}

}  // namespace preau
