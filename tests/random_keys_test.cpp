// Random keys from deep inside each program. PREAU_RANDOM_KEYS=1000000 makes the run long.
#include "tests/monkey.h"
#include "tests/scenarios.h"
#include "toolkit/platform/system.h"

namespace preau {
namespace {

constexpr int kUsualKeys = 6000;
constexpr int kKeysPerStart = 300;
constexpr int kStartsPerFolder = 4;

// Strikes 300 keys per start, 3000 on each tenth, until the tally reaches the wanted number. With
// 6000 wanted and a monkey that reports its full count, starts 0 to 8 give 9 x 301 = 2709, start 9
// brings 5710 and start 10 ends the run at 6011.
TEST_P(EveryProgram, SurvivesRandomKeys) {
  const double wanted = ParseReal(Environment("PREAU_RANDOM_KEYS")).value_or(kUsualKeys);
  const std::vector<Scenario>& scenarios = GetParam().scenarios;
  std::unique_ptr<ClassFolder> folder;
  for (int start = 0, struck = 0; struck < wanted; ++start) {
    // Within one folder, each start reads the files that the last one left.
    if (start % kStartsPerFolder == 0) folder = FreshFolder();
    const Scenario& scenario = scenarios[start % Count(scenarios)];
    SCOPED_TRACE("start" + Number(start) + "from " + ToUtf8(scenario.keys));

    const auto player = Start(*folder, start);
    // The names ELEVE0 to ELEVE3 differ within a folder, so no start reuses the pupil of an
    // earlier one.
    Play(*player, scenario, "ELEVE" + std::to_string(start % kStartsPerFolder));
    Monkey monkey(start, {"LEA", std::string(kBystander), "MAITRE", "OUI"});
    // The added 1 ends the loop even when the monkey reports no key struck.
    struck += 1 + monkey.Play(*player, start % 10 == 9 ? 10 * kKeysPerStart : kKeysPerStart);
    ASSERT_TRUE(RanCleanly(*player));
    for (int minute = 0; minute < 5 && !player->IsWaiting(); ++minute) player->Wait(1min);
    ASSERT_TRUE(player->IsWaiting() || player->Ended()) << "no key is ever asked for\n" << player->ScreenText();
    ASSERT_EQ(folder->Files().List("*.abime"), std::vector<std::string>{}) << "a file was not read back whole";
  }
}

}  // namespace
}  // namespace preau
