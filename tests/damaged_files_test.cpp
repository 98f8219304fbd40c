// Each file that a scenario reads, damaged in turn. PREAU_DAMAGES=200 makes the run long.
#include <algorithm>
#include <filesystem>
#include <map>

#include "tests/disk_steps.h"
#include "tests/monkey.h"
#include "tests/scenarios.h"
#include "toolkit/platform/system.h"

namespace preau {
namespace {

constexpr int kUsualDamages = 12;
constexpr int kKeysAfterwards = 60;

// Replaces one run of digits. A minus sign before it stays, so -5 may become --1. With no digit in
// the file, the content is doubled instead.
std::string WithAnAbsurdNumber(std::string bytes, Random& random) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (IsDigit(bytes[at]) && (at == 0 || !IsDigit(bytes[at - 1]))) starts.push_back(at);
  }
  if (starts.empty()) return bytes + bytes;
  // The first numbers of a file are its counts: they are picked more often.
  const std::size_t start = starts[random.Below(1 + random.Below(Count(starts)))];
  constexpr std::array kNumbers = {"0", "1", "-1", "7", "26", "81", "255", "32767", "-32768", "99999999999"};
  // A number that ends the file gives npos here; the huge count is cut to what remains.
  return bytes.replace(start, bytes.find_first_not_of("0123456789", start) - start, random.Pick(kNumbers));
}

std::string WithAnAbsurdLine(std::string bytes, Random& random) {
  // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the file.
  const std::size_t start = bytes.rfind('\n', random.Below(Count(bytes))) + 1;
  const int length = random.Pick(std::array{0, 1, 39, 81, 300});
  // Stops before the carriage return, so the line keeps its ending.
  return bytes.replace(start, bytes.find('\r', start) - start, Repeat(random.Pick(std::string("x *")), length));
}

// The way is also the seed, so a damage can be replayed from its number. From 2 on, the remainder
// by five chooses: 2 and 7 cut the file short, 3 and 8 alter bytes, 4 and 9 a line, 5 and 6 a
// number.
void Damage(Folder& files, const std::string& name, int way) {
  Random random(way);
  std::string bytes = files.ReadBytes(name);
  if (way == 0) return files.Remove(name);
  if (way == 1) {
    bytes.clear();
  } else if (way % 5 == 2) {
    bytes.resize(random.Below(Count(bytes)));
  } else if (way % 5 == 3) {
    for (int i = 0; i < 3; ++i) bytes[random.Below(Count(bytes))] = static_cast<char>(random.Below(256));
  } else {
    bytes = way % 5 == 4 ? WithAnAbsurdLine(bytes, random) : WithAnAbsurdNumber(bytes, random);
  }
  files.Overwrite(name, bytes);
}

long FilesNamingTheBystander(Folder& files) {
  return std::ranges::count_if(files.List(), [&](const std::string& name) {
    return Contains(name, '.') && Contains(files.ReadBytes(name), kBystander);
  });
}

// A first pass plays every scenario on sound files to learn which ones are read; a second damages
// each of those and replays the scenario that read it first.
TEST_P(EveryProgram, SurvivesDamagedFiles) {
  std::map<std::string, const Scenario*> first_readers;
  for (const Scenario& scenario : GetParam().scenarios) {
    const auto folder = FreshFolder();
    // Listed before the program starts, so a file that only the scenario creates is not damaged.
    const std::vector<std::string> present = folder->Files().List();
    const DiskWatch watch({.on_read = [&](const std::string& path) {
      const std::string name = FromUtf8(std::filesystem::path(path).filename().string());
      // emplace leaves an entry that is already there, hence the first reader is kept.
      if (std::ranges::count(present, name) > 0) first_readers.emplace(name, &scenario);
    }});
    Play(*Start(*folder), scenario);
  }

  const double damages = ParseReal(Environment("PREAU_DAMAGES")).value_or(kUsualDamages);
  for (const auto& [name, scenario] : first_readers) {
    for (int way = 0; way < damages; ++way) {
      SCOPED_TRACE(ToUtf8(name) + ", damage" + Number(way) + "then " + ToUtf8(scenario->keys));
      const auto folder = FreshFolder();
      Damage(folder->Files(), name, way);
      // Counted after the damage, which may itself have wiped the name: only what is lost from
      // here on counts against the program.
      const long traces = FilesNamingTheBystander(folder->Files());

      const auto player = Start(*folder);
      Play(*player, *scenario);
      // Past the access code, random keys may well delete a pupil.
      if (!Contains(scenario->keys, "MAITRE")) Monkey(way, {"LEA"}).Play(*player, kKeysAfterwards);
      for (const std::string& failure : player->Log().failures) {
        ASSERT_FALSE(failure.starts_with("erreur interne")) << ToUtf8(failure);
      }
      if (!Contains(scenario->keys, "MAITRE")) {
        ASSERT_GE(FilesNamingTheBystander(folder->Files()), traces);
      }
    }
  }
}

}  // namespace
}  // namespace preau
