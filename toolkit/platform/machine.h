#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/platform/canvas.h"
#include "toolkit/platform/clock.h"
#include "toolkit/platform/failure.h"
#include "toolkit/platform/folder.h"
#include "toolkit/platform/keyboard.h"
#include "toolkit/platform/printer.h"
#include "toolkit/platform/random.h"
#include "toolkit/platform/screen.h"
#include "toolkit/platform/speaker.h"
#include "toolkit/platform/text.h"

namespace preau {

/// Everything a program can touch. It reaches files, time and the outside world through nothing else.
class Machine {
  Host& host_;
  Display display_;

 public:
  Machine(Host& host, std::string folder);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  /// Puts a PNG file of the folder at the top left of the graphics screen, in black and white, cut at
  /// `far_corner`. A picture that is missing or unreadable is reported and leaves the screen as it is.
  void DrawPicture(std::string_view name, Point far_corner);

  /// Makes the draws differ at each start.
  void SeedFromClock() { random = Random(host_.ClockSeed()); }

  /// The folders that could be the pupil's diskette.
  [[nodiscard]] std::vector<std::string> Diskettes() const { return host_.Diskettes(); }

  /// What is on the screen, as the person sees it.
  [[nodiscard]] const Display& Shown() const { return keyboard.Shown(); }

  /// Names file and cause on the error output.
  void Report(const RunFailure& failure) const { host_.Report(failure.what()); }

  Screen screen{display_};
  Canvas draw{display_};
  Random random;
  Folder files;
  Printer printer{host_, files};
  Keyboard keyboard{host_, display_, random, printer};
  Clock clock{host_, keyboard};
  Speaker speaker{host_, clock};
  /// Who runs next when the program ends with `Ending::HandOver`: the launcher, unless changed.
  Successor successor;
};

enum class Ending { Quit, HandOver, Failed };

using Program = std::function<Ending(Machine&)>;

/// Runs a program to its end. A failure that it does not handle is shown until a key, and reported. A program that
/// fails then ends, or hands over to the launcher that started it; closing the window on the failure ends it.
Ending RunProgram(Machine& m, const Program& program, StartedBy started_by = StartedBy::Hand);

}  // namespace preau
