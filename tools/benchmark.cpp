// benchmark [EXECUTABLE...]: what each executable costs, beside a bare SDL window of the same size.
// Fails when one takes over 1.5 times the bare window's figure, or over 0.5 % of a core while it waits.
//
// A computer shared with other work slows starts and keys by bursts of a second or more, a start from 20 ms to 45:
// a yardstick measured once, at another time, then flags whichever executable met a burst. So each sample of an
// executable is taken right beside one of the bare window's, and what is compared is the median of the ratios
// within these pairs: a burst slows both of a pair, or is one ratio among many.
//
// A key is drawn in half a millisecond, through the X server and back. On a virtual machine, where each of these
// steps may have to wake an idle processor, that costs a share of it that changes with where the processes were
// put: so all of them keep to one processor, and every sample pays the same.
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/testing/class_folder.h"
#include "tools/desktop.h"
#include "tools/suite.h"

namespace preau {
namespace {

constexpr const char* kBare = "bare_window";
constexpr int kPairs = 31;
constexpr double kAllowedRatio = 1.5;
constexpr double kAllowedIdlePercent = 0.5;

/// This process and every one that it starts, the X servers included, on the processor that it runs on.
void KeepToOneProcessor() {
  const int processor = sched_getcpu();
  if (processor < 0) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(processor, &one);
  sched_setaffinity(0, sizeof one, &one);
}

/// An executable's samples of one figure, and the bare window's beside them, pair by pair.
struct Pairs {
  std::vector<double> its;
  std::vector<double> bare;
};

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

double MedianRatio(const Pairs& pairs) {
  std::vector<double> ratios(pairs.its.size());
  std::ranges::transform(pairs.its, pairs.bare, ratios.begin(), std::divides{});
  return Median(ratios);
}

/// Takes `its` and `bare` in pairs, each first in turn, so that neither gains by its place.
template <typename Its, typename Bare>
Pairs TakeInPairs(Its its, Bare bare) {
  Pairs pairs;
  for (int pair = 0; pair < kPairs; ++pair) {
    if (pair % 2 == 0) pairs.its.push_back(its() / 1ms);
    pairs.bare.push_back(bare() / 1ms);
    if (pair % 2 != 0) pairs.its.push_back(its() / 1ms);
  }
  return pairs;
}

std::ifstream ProcessFile(const Process& process, const char* name) {
  return std::ifstream("/proc/" + std::to_string(process.Id()) + "/" + name);
}

Seconds ProcessorTime(const Process& process) {
  clockid_t clock{};
  timespec time{};
  clock_getcpuclockid(process.Id(), &clock);
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double PeakMebibytes(const Process& process) {
  std::ifstream status = ProcessFile(process, "status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kibibytes;
  }
  return kibibytes / 1024;
}

/// One executable at a time in the window of a desktop, each in a class folder of its own.
class Stage {
 public:
  explicit Stage(Desktop& desktop) : desktop_(desktop) {}

  /// Ends the executable in the window, then starts `name`: the time until its first pixels show. Its keys start
  /// again from the first, so that each of its runs is shown the same.
  Seconds Start(const std::string& name) {
    process_.reset();
    down_ = false;
    // A window left on the screen would be taken for the next one's first frame.
    if (!Eventually([&] { return !desktop_.ShowsSomething(); }))
      throw std::runtime_error("a window does not close");
    const ClassFolder& folder = folders_.try_emplace(name, name).first->second;
    const auto start = [&] {
      process_.emplace(std::vector{BuiltExecutable(name)}, folder.Path(), desktop_.Variables());
    };
    return desktop_.TimeToPixels(start).value_or(1s);
  }

  /// The time from a key until the executable in the window has drawn it, alternately down and up.
  Seconds Key() {
    down_ = !down_;
    return desktop_.TimeToPixels([&] { desktop_.Strike({down_ ? KeyPlace::Down : KeyPlace::Up}); }).value_or(1s);
  }

  [[nodiscard]] const Process& Running() const { return *process_; }

 private:
  Desktop& desktop_;
  std::map<std::string, ClassFolder> folders_;
  std::optional<Process> process_;
  bool down_ = false;
};

struct Figures {
  Pairs first_frame;
  Pairs key;
  double peak_mib = 0;
  double bare_peak_mib = 0;
  double idle_percent = 0;
};

/// Starts are paired on one desktop, where the two take turns. Keys go to the executable there, and to a bare
/// window that stays on a desktop of its own, in turns too.
Figures Measure(Stage& stage, Stage& yardstick, const std::string& name) {
  Figures figures;
  figures.first_frame = TakeInPairs([&] { return stage.Start(name); }, [&] { return stage.Start(kBare); });

  stage.Start(name);
  // Some titles take a second to come in full.
  std::this_thread::sleep_for(2s);
  constexpr Seconds kIdle = 4s;
  const Seconds before = ProcessorTime(stage.Running());
  std::this_thread::sleep_for(kIdle);
  figures.idle_percent = 100 * (ProcessorTime(stage.Running()) - before) / kIdle;

  const auto settled = [](Stage& on) {
    std::this_thread::sleep_for(10ms);
    return on.Key();
  };
  figures.key = TakeInPairs([&] { return settled(stage); }, [&] { return settled(yardstick); });
  figures.peak_mib = PeakMebibytes(stage.Running());
  figures.bare_peak_mib = PeakMebibytes(yardstick.Running());
  return figures;
}

/// The worst ratio to the bare window so far, and where it was found.
struct Worst {
  double ratio = 0;
  std::string where;

  double Keep(double ratio_found, const std::string& name, const char* figure) {
    if (ratio_found > ratio) *this = {ratio_found, name + ", " + figure};
    return ratio_found;
  }
};

bool Report(const std::string& name, const Figures& its, Worst& worst) {
  const double first_frame = worst.Keep(MedianRatio(its.first_frame), name, "first frame");
  const double memory = worst.Keep(its.peak_mib / its.bare_peak_mib, name, "peak memory");
  const double key = worst.Keep(MedianRatio(its.key), name, "key to pixels");
  const bool within = first_frame <= kAllowedRatio && memory <= kAllowedRatio && key <= kAllowedRatio &&
                      its.idle_percent < kAllowedIdlePercent;
  std::printf("%-12s %7.1f ms x%.2f %8.1f MiB x%.2f %7.2f ms x%.2f %7.3f %%%s\n", name.c_str(),
              Median(its.first_frame.its), first_frame, its.peak_mib, memory, Median(its.key.its), key,
              its.idle_percent, within ? "" : "  TOO MUCH");
  std::fflush(stdout);
  return within;
}

}  // namespace
}  // namespace preau

int main(int argc, char** argv) try {
  std::vector<std::string> names(argv + 1, argv + argc);
  if (names.empty()) {
    for (const auto& [name, program] : preau::Suite()) names.push_back(name);
  }
  preau::KeepToOneProcessor();
  preau::Desktop desktop;
  preau::Desktop beside;
  preau::Stage stage(desktop);
  preau::Stage yardstick(beside);
  yardstick.Start(preau::kBare);

  std::puts("             first frame      peak memory        key to pixels      waiting");
  std::vector<double> bare_first_frames;
  std::vector<double> bare_keys;
  double bare_peak_mib = 0;
  preau::Worst worst;
  bool within = true;
  for (const std::string& name : names) {
    const preau::Figures figures = preau::Measure(stage, yardstick, name);
    within = preau::Report(name, figures, worst) && within;
    std::ranges::copy(figures.first_frame.bare, std::back_inserter(bare_first_frames));
    std::ranges::copy(figures.key.bare, std::back_inserter(bare_keys));
    bare_peak_mib = figures.bare_peak_mib;
  }
  std::printf("%-12s %7.1f ms %14.1f MiB %13.2f ms\n", "bare window", preau::Median(bare_first_frames),
              bare_peak_mib, preau::Median(bare_keys));
  std::printf("Worst ratio to the bare window: %.2f, %s. %s\n", worst.ratio, worst.where.c_str(),
              within ? "All within bounds." : "TOO MUCH.");
  return within ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "benchmark: %s\n", error.what());
  return 2;
}
