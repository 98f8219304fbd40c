// A pupil's name is kept in capitals with no accent, and a name kept before with a small accent is still known.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/scenarios.h"

namespace preau {
namespace {

namespace fs = std::filesystem;

std::string Respelt(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string BytesOf(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

using Files = std::vector<std::pair<std::string, std::string>>;

/// Every file under the folder, by its place there, in order: a name spelt `from` reads as `to`, in the files'
/// names as in their texts. A pupil who is kept twice so shows twice.
Files FilesIn(const ClassFolder& folder, std::string_view from = {}, std::string_view to = {}) {
  Files files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
    if (!entry.is_regular_file()) continue;
    std::string name = fs::relative(entry.path(), folder.Path()).string();
    std::string bytes = BytesOf(entry.path());
    if (!from.empty()) {
      name = Respelt(name, ToUtf8(from), ToUtf8(to));
      // Printouts are in UTF-8.
      bytes = Respelt(Respelt(bytes, from, to), ToUtf8(from), ToUtf8(to));
    }
    files.emplace_back(std::move(name), std::move(bytes));
  }
  std::ranges::sort(files);
  return files;
}

/// The names of the files that are not the same in both.
std::set<std::string> Differing(const Files& some, const Files& others) {
  Files differing;
  std::ranges::set_symmetric_difference(some, others, std::back_inserter(differing));
  std::set<std::string> names;
  for (const auto& [name, bytes] : differing) names.insert(name);
  return names;
}

/// As a class folder from before, where names were kept with their small accented letters.
void Respell(const ClassFolder& folder, std::string_view from, std::string_view to) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  for (const fs::path& file : files) {
    const std::string bytes = Respelt(BytesOf(file), from, to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    fs::rename(file, file.parent_path() / Respelt(file.filename().string(), ToUtf8(from), ToUtf8(to)));
  }
}

using Names = EveryProgram;

TEST_P(Names, AreKeptInCapitalsWithNoAccent) {
  const auto accented = FreshFolder();
  const auto plain = FreshFolder();
  Play(*Start(*accented), GetParam().scenarios.front(), "Zoé"_cp);
  Play(*Start(*plain), GetParam().scenarios.front(), "ZOE");
  EXPECT_EQ(Differing(FilesIn(*accented), FilesIn(*plain)), std::set<std::string>{});
}

TEST_P(Names, KeptWithASmallAccentAreStillKnown) {
  constexpr std::string_view kKeptBefore = "TéMOIN"_cp;
  for (const Scenario& scenario : GetParam().scenarios) {
    const auto plain = FreshFolder();
    const auto accented = FreshFolder();
    Respell(*accented, kBystander, kKeptBefore);
    Play(*Start(*plain), scenario, "temoin");
    Play(*Start(*accented), scenario, "temoin");
    // Under its old spelling, the bystander goes on as if it had always been spelt in capitals.
    EXPECT_EQ(Differing(FilesIn(*accented, kKeptBefore, kBystander), FilesIn(*plain)), std::set<std::string>{})
        << scenario.keys;
  }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(All, Names, ::testing::ValuesIn(AllScenarios()), NameOfProgram);

}  // namespace preau
