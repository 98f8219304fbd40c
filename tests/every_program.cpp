/*
 * Plays scenarios on the programs and checks that each one ends on the screen it announces. SetUp
 * first has a bystander pupil use a class folder; each scenario then starts from a fresh copy of
 * it, so no run sees what another one wrote.
 */
#include <filesystem>

#include "tests/scenarios.h"
#include "tools/suite.h"

namespace preau {

void Play(Player& player, const Scenario& scenario, std::string_view pupil) {
  for (const std::string& word : Split(scenario.keys)) {
    // Key names come first: a word that names a key is pressed, not typed.
    if (const std::optional<Key> key = KeyNamed(word)) {
      player.Press(*key);
    } else if (word == "...") {
      player.Wait(30s);
    } else {
      player.Type(word == "@" ? pupil : word);
    }
  }
}

void EveryProgram::SetUp() { Play(*Start(used_), GetParam().scenarios.front(), kBystander); }

std::unique_ptr<ClassFolder> EveryProgram::FreshFolder() const {
  auto folder = std::make_unique<ClassFolder>();
  // Without the recursive option only the files at the top are copied, no subfolder; Start makes
  // the disquette folder itself.
  std::filesystem::copy(used_.Path(), folder->Path());
  return folder;
}

std::unique_ptr<Player> EveryProgram::Start(const ClassFolder& folder, std::uint64_t seed, Glimpses glimpses) {
  const HostOptions options{
      .seed = seed, .diskettes = {folder.Path() + "/disquette"}, .keeps_glimpses = glimpses == Glimpses::Kept};
  std::filesystem::create_directory(options.diskettes.front());
  return std::make_unique<Player>(Suite().at(GetParam().executable), folder.Path(), options);
}

namespace {

TEST_P(EveryProgram, ScenariosLeadWhereTheySay) {
  for (const Scenario& scenario : GetParam().scenarios) {
    const auto folder = FreshFolder();
    const auto player = Start(*folder);
    Play(*player, scenario);
    EXPECT_TRUE(Shows(*player, scenario.reaches)) << scenario.keys;
    EXPECT_TRUE(RanCleanly(*player)) << scenario.keys;
  }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(All, EveryProgram, ::testing::ValuesIn(AllScenarios()), NameOfProgram);

}  // namespace preau
