// What the shipped files must be like, beyond what their readers check.
#include <set>

#include "numeration/classroom.h"
#include "numeration/measures.h"
#include "numeration/titles.h"
#include "toolkit/testing/expect.h"

namespace preau::numeration {
namespace {

// Loading must only read: the folder still holds exactly the shipped files afterwards, and the
// list without pupils comes with usable settings.
TEST(Content, ANewClassIsEmpty) {
  ClassFolder folder("daxilprog");
  Classroom classroom;
  LoadClassroom(folder.Files(), classroom);
  EXPECT_TRUE(classroom.pupils.empty());
  EXPECT_EQ(classroom.settings.access_codes[0], "MAITRE");
  EXPECT_EQ(classroom.settings.label, "Préau"_cp);
  EXPECT_EQ(Count(folder.Files().List()), Count(OwnFiles()));
}

// Titles and short names of one exercise share a set that starts with the empty string and the
// exercise's own name. An empty title, a repeated one, or a menu title equal to a short name
// therefore fails at the insertion.
TEST(Content, EveryLevelHasNamesOfItsOwnThatFit) {
  ClassFolder folder("daxilprog");
  const Titles titles = LoadTitles(folder.Files());
  for (int rank = 0; rank < kExerciseCount; ++rank) {
    const auto exercise = static_cast<Exercise>(rank);
    const std::vector<std::string> menu = titles.LevelTitles(exercise);
    std::set<std::string> names = {"", titles.Name(exercise)};
    for (int level = 1; level <= LevelCount(exercise); ++level) {
      EXPECT_TRUE(names.insert(titles.ShortLevelName(exercise, level)).second) << rank << ", " << level;
      EXPECT_TRUE(names.insert(menu[level - 1]).second) << rank << ", " << level;
    }
    if (exercise == Exercise::AddUnit || exercise == Exercise::Scaling) {
      EXPECT_LE(LongestLength(menu), 31) << "the menu of operations opens beside this one";
    }
  }
}

// Cells count from 0 on the left, and the last whole digit stands in cell `from`. With `from` at
// 2, the whole part can have three digits at most, and each decimal needs one more cell on the
// right.
void ExpectFits(const UnitTable& table, const Conversion& conversion) {
  const auto [number, from, to] = conversion;
  SCOPED_TRACE(number.Text() + Number(from) + Number(to));
  EXPECT_NE(from, to);
  EXPECT_FALSE(table.names.at(from).empty() || table.names.at(to).empty());
  EXPECT_LE(Length(std::to_string(number.Whole())), from + 1);
  EXPECT_LT(from + number.Places(), Count(table.names));
  EXPECT_LT(conversion.Result(), Decimal(10'000'000));
  // The result must be large enough for the tolerance not to let a plain zero through.
  EXPECT_FALSE(conversion.Accepts(Decimal(0)));
  EXPECT_TRUE(table.level > 3 || number.Places() + conversion.Result().Places() == 0);
}

TEST(Content, EveryConversionFitsItsTableAndEveryUnitIsUsed) {
  ClassFolder folder("daxilprog");
  Random random;
  for (int level = 1; level <= kTopLevel; ++level) {
    SCOPED_TRACE(level);
    const UnitTable table = LoadUnitTable(folder.Files(), level);
    std::set<std::string> unused(table.names.begin(), table.names.end());
    unused.erase("");
    // Stopping at the first failure keeps one bad table from repeating its message up to 2000
    // times.
    for (int i = 0; i < 2000 && !HasFailure(); ++i) {
      const Conversion conversion = DrawConversion(random, table);
      ExpectFits(table, conversion);
      for (const int cell : {conversion.from, conversion.to}) unused.erase(table.names[cell]);
    }
    EXPECT_TRUE(unused.empty());
  }
}

}  // namespace
}  // namespace preau::numeration
