#pragma once

#include "toolkit/platform/clock.h"
#include "toolkit/platform/folder.h"
#include "toolkit/platform/text_device.h"

namespace preau {

/// A print job being written. Lines wrap at 80 columns.
class Paper final : public TextBuffer {
 public:
  Paper() : TextBuffer(80, "\n") {}
};

class Printer {
 public:
  Printer(Host& host, const Clock& clock, const Folder& folder) : host_(host), clock_(clock), folder_(folder) {}

  /// Saves the job as a dated UTF-8 file under "impressions", then hands it to the system's printer.
  /// A job that cannot be saved, or that is refused, is a `PrintFailure`.
  void Print(const Paper& paper);

  /// Prints the text that can be seen on the screen.
  void CopyScreen(const Display& display);

 private:
  void Send(const Paper& paper);

  Host& host_;
  const Clock& clock_;
  const Folder& folder_;
};

}  // namespace preau
