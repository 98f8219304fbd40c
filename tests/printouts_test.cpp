// Each printout that a scenario makes, in a class folder where "impressions" is a plain file.
#include <array>
#include <filesystem>

#include "tests/scenarios.h"

namespace preau {
namespace {

// What the programs' own handlers say of a file that is missing. The files are all there: only the printout failed.
constexpr std::array<std::string_view, 5> kOtherCauses = {" SERIE ABSENTE ", " THEME ABSENT ", "ERREUR", "Erreur",
                                                          " Exercice absent."};

// The teacher is told why the printout was not kept, and nothing else; the program then goes where it goes after
// printing, and the keys that follow are still read.
TEST_P(EveryProgram, GoesOnWhenAPrintoutCannotBeSaved) {
  constexpr std::string_view kCause = "impressions est un fichier, pas un dossier";
  // A printout's own notice, or the bottom row of a screen copy.
  const std::string not_printed = "L'impression n'a pas pu se faire."_cp;
  const std::string not_copied = "Copie d'écran impossible : "_cp + std::string(kCause);
  for (const Scenario& scenario : GetParam().scenarios) {
    const auto printing = FreshFolder();
    Play(*Start(*printing), scenario);
    if (printing->Printed().empty()) continue;

    SCOPED_TRACE(ToUtf8(scenario.keys));
    const auto refused = FreshFolder();
    std::filesystem::remove_all(refused->Files().PathOf("impressions"));
    refused->Write("impressions", "");
    const auto player = Start(*refused, 1, Glimpses::Kept);
    bool told = false;
    for (const std::string& word : Split(scenario.keys)) {
      Play(*player, {word, ""});
      const auto shown = [&](std::string_view text) { return player->Glimpsed(text) || player->Sees(text); };
      told = told || (shown(not_printed) && shown(kCause)) || shown(not_copied);
      for (const std::string_view other : kOtherCauses) {
        EXPECT_FALSE(shown(other)) << ToUtf8(other) << " after " << word;
      }
    }
    EXPECT_TRUE(told);
    EXPECT_TRUE(Shows(*player, scenario.unprinted.empty() ? scenario.reaches : scenario.unprinted));
    EXPECT_NE(player->Ended(), Ending::Failed);
    EXPECT_FALSE(Shows(*player, "doit s'arrêter"_cp));
    const std::vector<std::string>& failures = player->Log().failures;
    EXPECT_FALSE(failures.empty());
    for (const std::string& failure : failures) EXPECT_EQ(failure, kCause);
  }
}

}  // namespace
}  // namespace preau
