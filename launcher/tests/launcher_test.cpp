/*
 * Drives the launcher with temporary folders in place of the user's own. The tests cover what is
 * copied, what happens when a folder cannot be made, and where screen copies go.
 */
#include "launcher/program.h"
#include "toolkit/testing/expect.h"

namespace preau::launcher {
namespace {

Program Launcher(const Places& places, const std::string& last_program = "") {
  // Captures by value, since the program runs after the arguments of this call are gone.
  return [=](Machine& m) { return RunLauncher(m, places, last_program); };
}

TEST(Launcher, CopiesOnlyWhatIsMissingThenHandsOver) {
  ClassFolder shipped;
  ClassFolder school;
  shipped.Files().Subfolder("plovprog").Overwrite("feleves.plv", "0");
  shipped.Files().Subfolder("plovprog").Overwrite("titres.plv", "new");
  Folder working = school.Files().Subfolder("plovprog");
  // The same name as a shipped file but in capitals: it must count as present and keep its
  // contents.
  working.Overwrite("FELEVES.PLV", "a year of work");

  Player player(Launcher({shipped.Path(), school.Path()}, "plovprog"), school.Path());
  // The last program is preselected, so Enter alone starts it.
  player.Enter();

  EXPECT_EQ(player.Ended(), Ending::HandOver);
  EXPECT_EQ(player.NextProgram().executable, "plovprog");
  EXPECT_EQ(player.NextProgram().folder, school.Path() + "/plovprog");
  EXPECT_EQ(working.List(), (std::vector<std::string>{"FELEVES.PLV", "titres.plv"}));
  EXPECT_EQ(working.ReadBytes("feleves.plv"), "a year of work");
}

TEST(Launcher, ExplainsAFolderThatCannotBeMadeAndGoesOn) {
  ClassFolder school;
  school.Write("file", "");
  // The class folder lies under a plain file, so no folder can be created in it.
  Player player(Launcher({school.Path(), school.Path() + "/file"}), school.Path());
  EXPECT_TRUE(Shows(player, "dossier de la classe"));
  player.Press(Key::Space);
  // The launcher's own folder failed first; now the chosen program's folder fails in the same way.
  player.Enter();
  EXPECT_TRUE(Shows(player, "dossier de la classe"));

  // Space closes the warning and Escape moves to QUITTER without ending the launcher.
  player.Press({Key::Space, Key::Escape});
  EXPECT_FALSE(player.Ended());
  player.Enter();
  EXPECT_EQ(player.Ended(), Ending::Quit);
}

// Wherever the launcher was started from, its screen copies go to the class folder, as every program's do.
TEST(Launcher, CopiesItsScreenIntoTheClassFolder) {
  ClassFolder shipped;
  ClassFolder school;
  ClassFolder started_from;
  Player player(Launcher({shipped.Path(), school.Path()}), started_from.Path());
  player.Press(Key::PrintScreen);
  EXPECT_EQ(school.Files().Subfolder("depart").Subfolder("impressions").List().size(), 1);
  EXPECT_TRUE(started_from.Files().List().empty());
}

}  // namespace
}  // namespace preau::launcher
