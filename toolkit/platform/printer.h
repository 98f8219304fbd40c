#pragma once

#include <optional>
#include <string>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/folder.h"
#include "toolkit/platform/host.h"
#include "toolkit/platform/text_device.h"

namespace preau {

/// A print job being written. Lines wrap at 80 columns.
class Paper final : public TextBuffer {
 public:
  Paper() : TextBuffer(80, "\n") {}
};

/// What became of a screen copy or of a job, for the person who asked for it.
struct PrintNews {
  /// On the bottom row for a moment: what failed, and why.
  std::string line;
  /// For the error output, in UTF-8, since the print system's words may hold any character; nothing when there
  /// was just nothing to print.
  std::optional<std::string> report;
  /// The line without what names the printout: news of the same cause that come together are said on one row.
  std::string cause{};
  /// What that row adds, within brackets, "#" standing for how many.
  std::string_view several = "# documents";
  /// A job's row fits in one; a copy's takes the rows it needs, like its line for one copy.
  bool on_one_row = true;
  /// The printer's name within the cause, which gives way first when the row is short; and the cause without it.
  std::string printer{};
  std::string nameless{};

  /// That row, for so many printouts.
  [[nodiscard]] std::string ForSeveral(int count) const;
};

/// The print system's usual refusals in French, with the printer's name; any other in its own words, without lp's
/// name. UTF-8, from and to.
std::string RefusalInFrench(std::string_view reason);

/// Jobs are saved, then handed to the system's printer without waiting for it. What becomes of one that does not
/// print is said, with its file name, to the person who made it, or to whoever uses the computer then.
class Printer {
 public:
  Printer(Host& host, const Folder& folder) : host_(host), folder_(folder) {}

  /// Saves the job as a dated UTF-8 file under "impressions", then hands it to the system's printer. A job that
  /// cannot be saved is a `PrintFailure`; a refusal comes later, as an errand of the host's.
  void Print(const Paper& paper);

  /// Prints the text that can be seen on the screen. Nothing when it went, or is on its way, to the printer.
  std::optional<PrintNews> CopyScreen(const Display& display);

  /// What to say of the print system's answer to a job, a screen copy or a printout: a refusal, or a silence.
  static PrintNews Answered(const Errand& answer);

 private:
  void Send(const Paper& paper);

  Host& host_;
  const Folder& folder_;
};

}  // namespace preau
