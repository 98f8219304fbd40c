// benchmark [EXECUTABLE...]: what each executable costs, beside a bare SDL window of the same size.
// Fails when one takes over 1.5 times the bare window's figure, or over 0.5 % of a core while it waits.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

#include "toolkit/testing/class_folder.h"
#include "tools/desktop.h"
#include "tools/suite.h"

namespace preau {
namespace {

constexpr int kSamples = 21;
constexpr double kAllowedRatio = 1.5;
constexpr double kAllowedIdlePercent = 0.5;

struct Figures {
  double first_frame_ms;
  double peak_mib;
  double key_ms;
  double idle_percent;
};

template <typename Measure>
double MedianMilliseconds(Measure measure) {
  std::vector<Seconds> samples(kSamples);
  std::ranges::generate(samples, measure);
  std::ranges::sort(samples);
  return samples[kSamples / 2] / 1ms;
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

Figures Measure(Desktop& desktop, const std::string& name) {
  const ClassFolder folder(name);
  std::optional<Process> process;
  Figures figures{};
  figures.first_frame_ms = MedianMilliseconds([&] {
    process.reset();
    Eventually([&] { return !desktop.ShowsSomething(); });
    const auto start = [&] {
      process.emplace(std::vector{BuiltExecutable(name)}, folder.Path(), desktop.Variables());
    };
    return desktop.TimeToPixels(start).value_or(1s);
  });

  // Some titles take a second to come in full.
  std::this_thread::sleep_for(2s);
  constexpr Seconds kIdle = 4s;
  const Seconds before = ProcessorTime(*process);
  std::this_thread::sleep_for(kIdle);
  figures.idle_percent = 100 * (ProcessorTime(*process) - before) / kIdle;

  figures.key_ms = MedianMilliseconds([&, down = false]() mutable {
    std::this_thread::sleep_for(50ms);
    down = !down;
    return desktop.TimeToPixels([&] { desktop.Strike({down ? KeyPlace::Down : KeyPlace::Up}); }).value_or(1s);
  });
  figures.peak_mib = PeakMebibytes(*process);
  return figures;
}

bool Report(const std::string& name, const Figures& its, const Figures& bare) {
  const bool within = its.first_frame_ms <= kAllowedRatio * bare.first_frame_ms &&
                      its.peak_mib <= kAllowedRatio * bare.peak_mib && its.key_ms <= kAllowedRatio * bare.key_ms &&
                      its.idle_percent < kAllowedIdlePercent;
  std::printf("%-12s %9.1f ms %8.1f MiB %11.2f ms %7.3f %%%s\n", name.c_str(), its.first_frame_ms, its.peak_mib,
              its.key_ms, its.idle_percent, within ? "" : "  TOO MUCH");
  return within;
}

}  // namespace
}  // namespace preau

int main(int argc, char** argv) {
  std::vector<std::string> names(argv + 1, argv + argc);
  if (names.empty()) {
    for (const auto& [name, program] : preau::Suite()) names.push_back(name);
  }
  preau::Desktop desktop;
  const preau::Figures bare = preau::Measure(desktop, "bare_window");
  std::puts("              first frame  peak memory  key to pixels   waiting");
  bool within = preau::Report("bare window", bare, bare);
  for (const std::string& name : names) within = preau::Report(name, preau::Measure(desktop, name), bare) && within;
  return within ? 0 : 1;
}
