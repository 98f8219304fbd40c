// Ways into every program, for the tests that treat all programs alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/testing/expect.h"

namespace preau {

/// Keys from the program's start, in a folder where the first scenario has been played by the pupil TEMOIN.
struct Scenario {
  /// Words between blanks. A key's name, as `drive` knows them, is that key; "@" types the pupil's name;
  /// "..." lets half a minute pass; any other word is typed.
  std::string keys;
  /// What the screen shows once they are played: the proof that they still lead where they should.
  std::string reaches;
  /// What it shows when a printout cannot be saved, where that is not `reaches`: the screen that follows instead of
  /// the word that it was printed, or one that stays.
  std::string unprinted{};
};

struct ProgramScenarios {
  std::string executable;
  /// If the program keeps pupils, the first one registers a new pupil and has a result saved.
  std::vector<Scenario> scenarios;
};

/// The build gathers them: each file of scenarios/ defines `Scenarios()` in the namespace that it is named after.
std::vector<ProgramScenarios> AllScenarios();

inline constexpr std::string_view kBystander = "TEMOIN";

void Play(Player& player, const Scenario& scenario, std::string_view pupil = "LEA");

/// A test over all programs, each in a folder where `kBystander` has already worked.
class EveryProgram : public ::testing::TestWithParam<ProgramScenarios> {
 protected:
  void SetUp() override;

  /// A copy of that folder.
  [[nodiscard]] std::unique_ptr<ClassFolder> FreshFolder() const;
  /// Keeping what each pause showed slows a long run down: only a test that looks at it keeps it.
  enum class Glimpses { Dropped, Kept };
  [[nodiscard]] static std::unique_ptr<Player> Start(const ClassFolder& folder, std::uint64_t seed = 1,
                                                     Glimpses glimpses = Glimpses::Dropped);

 private:
  ClassFolder used_{GetParam().executable};
};

inline std::string NameOfProgram(const ::testing::TestParamInfo<ProgramScenarios>& info) {
  return info.param.executable;
}
inline void PrintTo(const ProgramScenarios& program, std::ostream* out) { *out << program.executable; }

}  // namespace preau
