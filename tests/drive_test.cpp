/*
 * Runs the built drive program as a separate process and judges it by what it leaves behind. A
 * script of keys and commands feeds its standard input, its answers go to a file in a class
 * folder, and the tests read that file once the process has ended. One test plays a whole
 * exercise; the other tries printers that fail, then command lines that must be turned down.
 */
#include <sstream>

#include "toolkit/testing/expect.h"
#include "tools/desktop.h"

namespace preau {
namespace {

TEST(Drive, PlaysTheFirstReadingExercise) {
  ClassFolder folder("taviprog");
  folder.Write("CATALOG.TAV", "1,UNE,0\n");
  folder.Write("UNE.TAV", "0,1,Bonjour.,,0,,0\n");
  folder.Files().Overwrite("script",
                           "key Enter Enter Enter\ntype zoé\nkey Enter b Enter Enter Space Enter\n"  // UTF-8
                           "screen\nwait 3.1\nkey Enter\npng shot.png\npress Enter\nwait 0\n"
                           "key Space\nscreen\nkey Space Esc Esc o\n");
  // After sh -c and its command, the next argument becomes $0, so the program's path needs no
  // quoting inside the command.
  Process drive({"sh", "-c", "\"$0\" taviprog --seed 7 <script >answers", BuiltExecutable("drive")}, folder.Path());
  ASSERT_TRUE(Eventually([&] { return drive.ExitStatus().has_value(); }));

  // The answers are in UTF-8 but the _cp texts are in the programs' own character set, so one side
  // is converted.
  const std::string answers = FromUtf8(folder.Read("answers"));
  EXPECT_TRUE(answers.starts_with("= waiting\n= waiting\n"));
  EXPECT_TRUE(Contains(answers, " │→Bonjour.\n"_cp)) << ToUtf8(answers);
  EXPECT_TRUE(Contains(answers, "Tu as réussi 1 coup pour 1 coup joué."_cp));
  EXPECT_TRUE(answers.ends_with("= exit 0\n"));
  // The name typed as zoé is kept as ZOE, in capitals with no accent.
  EXPECT_TRUE(folder.Files().Exists("ZOE.TVN"));
  EXPECT_TRUE(folder.Files().ReadBytes("shot.png").starts_with("\x89PNG"));
}

// A printer that refuses, or never answers, is played with no window: the screen has the bottom row as the window
// shows it, and the error output is the program's own, in UTF-8.
TEST(Drive, PlaysAPrinterThatRefusesOrDoesNotAnswer) {
  // The row is what the screen shows, shortened and in its own characters; the report is the full
  // text. So the long printer name is cut to HP_LaserJet... in the row only, and the long dash
  // becomes a hyphen there.
  struct Case {
    std::vector<std::string> options;
    const char* row;
    const char* report;
  };
  for (const auto& [options, row, report] : {
           Case{
               {"--printer-refuses",
                "lp: Destination \"HP_LaserJet_Pro_MFP_M428fdw_3A5F21\" is not accepting jobs."},
               " L'imprimante HP_LaserJet... n'accepte plus de documents (document de ",
               ".txt : l'imprimante refuse ce document : L'imprimante HP_LaserJet_Pro_MFP_M428fdw_3A5F21 n'accepte "
               "plus de documents (lp: Destination \"HP_LaserJet_Pro_MFP_M428fdw_3A5F21\" is not accepting jobs.)"},
           Case{{"--printer-refuses", "lp : plus de papier \u2013 bac 2"},
                " Plus de papier - bac 2 (document de ",
                ".txt : l'imprimante refuse ce document : lp : plus de papier \u2013 bac 2"},
           Case{{"--printer-silent"},
                " L'imprimante ne r\u00e9pond pas : 20",
                ".txt : l'imprimante ne r\u00e9pond pas ; "},
       }) {
    SCOPED_TRACE(options.front());
    ClassFolder folder("taviprog");
    folder.Files().Overwrite("script", "key PrintScreen\nscreen\n");
    std::vector<std::string> command = {"sh", "-c", "\"$0\" taviprog \"$@\" <script >answers 2>errors",
                                        BuiltExecutable("drive")};
    // These follow $0 and reach the program through "$@", each one whole even with blanks in it.
    command.insert(command.end(), options.begin(), options.end());
    Process drive(command, folder.Path());
    ASSERT_TRUE(Eventually([&] { return drive.ExitStatus().has_value(); }));
    EXPECT_EQ(drive.ExitStatus(), 0);
    const std::string answers = folder.Read("answers");
    // The line break in front requires the row to start at the left edge.
    EXPECT_TRUE(Contains(answers, "\n" + std::string(row))) << answers;
    std::string said;
    std::getline(std::istringstream(folder.Read("errors")), said);
    EXPECT_TRUE(said.starts_with("taviprog: 20")) << said;
    EXPECT_TRUE(Contains(said, report)) << said;
  }
  // One printer at a time, and a seed that is a number.
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--printer-silent", "--printer-refuses", "lp: non"}, {"--seed", "12abc"}}) {
    // Nothing is redirected, so no shell is needed and the status comes straight from the program.
    std::vector<std::string> command = {BuiltExecutable("drive"), "taviprog"};
    command.insert(command.end(), wrong.begin(), wrong.end());
    Process drive(command);
    ASSERT_TRUE(Eventually([&] { return drive.ExitStatus().has_value(); }));
    EXPECT_EQ(drive.ExitStatus(), 2) << wrong.front();
  }
}

}  // namespace
}  // namespace preau
