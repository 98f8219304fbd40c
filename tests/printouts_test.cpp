// Each printout that a scenario makes, in a class folder where "impressions" is a plain file.
#include <filesystem>

#include "tests/scenarios.h"

namespace preau {
namespace {

// The printout is said to have failed, and the keys that follow are still read: the program goes on.
TEST_P(EveryProgram, GoesOnWhenAPrintoutCannotBeSaved) {
  for (const Scenario& scenario : GetParam().scenarios) {
    const auto printing = FreshFolder();
    Play(*Start(*printing), scenario);
    if (printing->Printed().empty()) continue;

    SCOPED_TRACE(ToUtf8(scenario.keys));
    const auto refused = FreshFolder();
    std::filesystem::remove_all(refused->Files().PathOf("impressions"));
    refused->Write("impressions", "");
    const auto player = Start(*refused);
    Play(*player, scenario);
    EXPECT_NE(player->Ended(), Ending::Failed);
    EXPECT_FALSE(Shows(*player, "doit s'arrêter"_cp));
    const std::vector<std::string>& failures = player->Log().failures;
    EXPECT_FALSE(failures.empty());
    for (const std::string& failure : failures) EXPECT_EQ(failure, "impressions est un fichier, pas un dossier");
  }
}

}  // namespace
}  // namespace preau
