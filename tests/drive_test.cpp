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
  Process drive({"sh", "-c", "\"$0\" taviprog --seed 7 <script >answers", BuiltExecutable("drive")}, folder.Path());
  ASSERT_TRUE(Eventually([&] { return drive.ExitStatus().has_value(); }));

  const std::string answers = FromUtf8(folder.Read("answers"));
  EXPECT_TRUE(answers.starts_with("= waiting\n= waiting\n"));
  EXPECT_TRUE(Contains(answers, " │→Bonjour.\n"_cp)) << ToUtf8(answers);
  EXPECT_TRUE(Contains(answers, "Tu as réussi 1 coup pour 1 coup joué."_cp));
  EXPECT_TRUE(answers.ends_with("= exit 0\n"));
  EXPECT_TRUE(folder.Files().Exists("ZOE.TVN"));
  EXPECT_TRUE(folder.Files().ReadBytes("shot.png").starts_with("\x89PNG"));
}

}  // namespace
}  // namespace preau
