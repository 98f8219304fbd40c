// Each save of each scenario, stopped or refused at each of its steps.
#include <filesystem>
#include <map>

#include "tests/disk_steps.h"
#include "tests/scenarios.h"

namespace preau {
namespace {

using Contents = std::map<std::string, std::string>;

Contents ContentsOf(ClassFolder& folder) {
  Contents contents;
  for (const std::string& name : folder.Files().List("*")) {
    if (Contains(name, '.')) contents[name] = folder.Files().ReadBytes(name);
  }
  return contents;
}

// From one step to the next, a file may only go from one whole content to another. Since a save takes several
// steps, a content that the very next step changes again was a half-written one.
void ExpectOnlyWholeFiles(const std::vector<Contents>& steps) {
  for (std::size_t step = 1; step < steps.size(); ++step) {
    for (const auto& [name, bytes] : steps[step]) {
      const auto stays = [&, &name = name, &bytes = bytes](std::size_t other) {
        return other == steps.size() || (steps[other].contains(name) && steps[other].at(name) == bytes);
      };
      EXPECT_TRUE(stays(step - 1) || stays(step + 1)) << name << " at step " << step;
    }
  }
}

TEST_P(EveryProgram, StartsAgainWhereverASaveWasStopped) {
  for (const Scenario& scenario : GetParam().scenarios) {
    SCOPED_TRACE(ToUtf8(scenario.keys));
    const auto folder = FreshFolder();
    // What the disk would hold if the power went off just before each step.
    std::vector<std::unique_ptr<ClassFolder>> stopped;
    const auto keep_copy = [&] {
      std::filesystem::copy(folder->Path(), stopped.emplace_back(std::make_unique<ClassFolder>())->Path());
      return true;
    };
    {
      const DiskWatch watch({.on_change = keep_copy});
      Play(*Start(*folder), scenario);
    }

    std::vector<Contents> steps;
    for (const auto& copy : stopped) {
      steps.push_back(ContentsOf(*copy));
      const auto player = Start(*copy);
      Play(*player, GetParam().scenarios.front(), "ZOE");
      ASSERT_EQ(player->Log().failures, std::vector<std::string>{});
    }
    steps.push_back(ContentsOf(*folder));
    ExpectOnlyWholeFiles(steps);
  }
}

TEST_P(EveryProgram, ReportsASaveThatIsRefusedAtAnyStep) {
  for (const Scenario& scenario : GetParam().scenarios) {
    for (int refused_step = 0;; ++refused_step) {
      SCOPED_TRACE(ToUtf8(scenario.keys) + ", step" + Number(refused_step));
      const auto folder = FreshFolder();
      std::optional<Contents> at_refusal;
      int step = 0;
      const DiskWatch watch({.on_change = [&] {
        if (step++ != refused_step) return true;
        at_refusal = ContentsOf(*folder);
        return false;
      }});
      // A save that fails may take back what it had written, and nothing else.
      Contents before_save = ContentsOf(*folder);
      const auto player = Start(*folder);
      for (const std::string& word : Split(scenario.keys)) {
        if (at_refusal) break;
        before_save = ContentsOf(*folder);
        Play(*player, {word, ""});
      }
      if (!at_refusal) break;
      ASSERT_FALSE(player->Log().failures.empty()) << player->ScreenText();
      ASSERT_TRUE(player->Log().failures.front().ends_with("disque plein"));
      const Contents after = ContentsOf(*folder);
      ASSERT_TRUE(after == at_refusal || after == before_save) << "a file changed after the refusal";
    }
  }
}

// A card and the list that names it, each holding what was there before this save, and the save itself.
struct ListedSave {
  ListedSave() {
    folder.Write("LISTE.TXT", "ancienne liste\n");
    folder.Write("FICHE.TXT", "fiche jamais lue\n");
    before = ContentsOf(folder);
    card.PrintLine("nouvelle fiche");
    list.PrintLine("nouvelle liste");
  }
  void Run() { Folder(folder.Path()).SaveListed("FICHE.TXT", card, Folder::Unread::KeptAside, "LISTE.TXT", list); }

  ClassFolder folder;
  Contents before;
  ItemWriter card;
  ItemWriter list;
};

// A file and the list that names it are saved as one, whichever step of the save fails, the sync of the folder
// after a rename included: a save said to have failed leaves both files as they were, and no copy set aside.
TEST(SaveListed, LeavesBothFilesOrNeither) {
  for (int refused_step = 0;; ++refused_step) {
    SCOPED_TRACE("step" + Number(refused_step));
    ListedSave save;
    int step = 0;
    bool refused = false;
    {
      const DiskWatch watch({.on_change = [&] { return step++ != refused_step; }});
      try {
        save.Run();
      } catch (const SaveFailure&) {
        refused = true;
      }
    }
    const Contents after = ContentsOf(save.folder);
    if (!refused) {
      EXPECT_EQ(after.at("FICHE.TXT"), save.card.Bytes());
      EXPECT_EQ(after.at("LISTE.TXT"), save.list.Bytes());
      EXPECT_EQ(after.at("FICHE.TXT.abime"), "fiche jamais lue\r\n");
      break;
    }
    EXPECT_EQ(after, save.before);
  }
}

// A disk that fails after a rename may refuse the put-back too, at any of its steps: what could not be put back
// keeps its copy, and a list that could not be put back names a file that is there.
TEST(SaveListed, KeepsTheCopiesOfWhatItCouldNotPutBack) {
  for (int first = 0;; ++first) {
    for (int second = first + 1;; ++second) {
      SCOPED_TRACE("steps" + Number(first) + Number(second));
      ListedSave save;
      int step = 0;
      try {
        const DiskWatch watch({.on_change = [&] {
          const int now = step++;
          return now != first && now != second;
        }});
        save.Run();
        return;
      } catch (const SaveFailure&) {
      }
      const Contents after = ContentsOf(save.folder);
      for (const auto& [name, bytes] : save.before) {
        const auto kept = [&, &name = name, &bytes = bytes](const auto& file) {
          return file.first.starts_with(name) && file.second == bytes;
        };
        EXPECT_TRUE(std::ranges::any_of(after, kept)) << name << " is lost";
      }
      if (after.at("LISTE.TXT") == save.list.Bytes()) {
        EXPECT_EQ(after.at("FICHE.TXT"), save.card.Bytes());
      }
      if (step <= second) break;
    }
  }
}

// The list went back, but its folder could not be synced after that rename: it is back all the same, so the file
// must go back too, or the old list would stand beside the new file.
TEST(SaveListed, PutsTheFileBackOnceTheListIsBackUnsynced) {
  ListedSave save;
  // The first step once a list is renamed into place is the sync of its folder: refused for the new list, then
  // for the former one.
  std::string refused_for = save.list.Bytes();
  {
    const DiskWatch watch({.on_change = [&] {
      if (refused_for.empty() || !save.folder.Files().Holds("LISTE.TXT", refused_for)) return true;
      refused_for = refused_for == save.list.Bytes() ? save.before.at("LISTE.TXT") : "";
      return false;
    }});
    EXPECT_THROW(save.Run(), SaveFailure);
  }
  EXPECT_EQ(refused_for, "");
  EXPECT_EQ(ContentsOf(save.folder), save.before);
}

}  // namespace
}  // namespace preau
